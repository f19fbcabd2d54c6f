import { BUTTON_A, BUTTON_B, DOWN, LEFT, RIGHT, SELECT, START, UP } from '../player/input';
import type { Player, PlayerState } from '../player/player';
import { TouchButton } from './TouchButton';

export function PlayOverlay({ state, game }: { state: PlayerState; game: Player | null }) {
  return (
    <>
      {state.message && (
        <p role="status" className="toast">
          {state.message}
        </p>
      )}
      <div className={`mobile-controls${state.controllerConnected ? ' !hidden' : ''}`}>
        <div className="dpad">
          <TouchButton game={game} bits={UP} label="Up" className="up" text="↑" />
          <TouchButton game={game} bits={LEFT} label="Left" className="left" text="←" />
          <TouchButton game={game} bits={RIGHT} label="Right" className="right" text="→" />
          <TouchButton game={game} bits={DOWN} label="Down" className="down" text="↓" />
        </div>
        <div className="system-group">
          <TouchButton game={game} bits={SELECT} label="Select" className="system" text="SELECT" />
          <TouchButton game={game} bits={START} label="Start" className="system" text="START" />
          <button type="button" aria-label="Game menu" className="touch-button system" onClick={() => void game?.pause()}>
            ☰
          </button>
        </div>
        <div className="action-group">
          <TouchButton game={game} bits={BUTTON_B} label="B" className="action" text="B" />
          <TouchButton game={game} bits={BUTTON_A} label="A" className="action" text="A" />
        </div>
      </div>
    </>
  );
}
