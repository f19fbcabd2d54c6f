import type { ReactNode } from 'react';
import { STYLES } from './styles';

/** A collapsible section, closed at first, with the turning "+" indicator. */
export function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <details className={STYLES.details}>
      <summary className={STYLES.summary}>
        <span>{title}</span>
        <span className={STYLES.indicator} aria-hidden="true">
          +
        </span>
      </summary>
      <div className={STYLES.content}>{children}</div>
    </details>
  );
}

export function Status({ message, error }: { message: string; error: boolean }) {
  if (!message) return null;
  return (
    <p role="status" className={`${STYLES.status}${error ? ' is-error' : ''}`}>
      {message}
    </p>
  );
}
