import { createRoot } from 'react-dom/client';
import './styles.css';
import { App } from './ui/App';

const root = document.getElementById('app');
if (root) createRoot(root).render(<App />);
