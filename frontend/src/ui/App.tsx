import { usePlayer } from '../player/usePlayer';
import { MainMenu } from './MainMenu';
import { PauseMenu } from './PauseMenu';
import { PlayOverlay } from './PlayOverlay';
import { STYLES } from './styles';

export function App() {
  const [canvasRef, playerRef, state] = usePlayer();
  const game = playerRef.current;
  const { loaded, playing } = state;
  return (
    <main className={loaded ? 'game-stage' : STYLES.shell}>
      <canvas
        ref={canvasRef}
        width={160}
        height={144}
        tabIndex={0}
        aria-label="Dorvex game screen"
        className={`game-screen ${loaded ? 'screen-enter' : 'hidden'}`}
      />
      {!loaded && <MainMenu state={state} game={game} />}
      {loaded && (
        <div className={`pause-layer${playing ? ' is-hidden' : ''}`} aria-hidden={playing || undefined} inert={playing}>
          <PauseMenu state={state} game={game} />
        </div>
      )}
      {loaded && playing && <PlayOverlay state={state} game={game} />}
    </main>
  );
}
