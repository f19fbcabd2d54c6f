import iconUrl from '../assets/icon.png';
import type { Player, PlayerState } from '../player/player';
import { CONTROL_HINTS, LEVELS } from '../player/settings';
import { Section, Status } from './Section';
import { STYLES, cx } from './styles';

const PHONE_NOTE =
  'On phones, use the on-screen controls. Controllers: D-pad or left stick to move, bottom/right buttons for A/B, Start/Select, and left shoulder for the menu. In menus, up/down moves, left/right changes options, and the bottom button selects.';

export function MainMenu({ state, game }: { state: PlayerState; game: Player | null }) {
  const { busy, recent } = state;
  return (
    <section className={cx(STYLES.panel, 'menu-enter', 'main-menu')}>
      <header className="menu-header">
        <img className="menu-icon" src={iconUrl} alt="" width={72} height={80} />
        <h1 className="menu-title">
          Dorvex
          <span className="menu-subtitle">Orlanthe</span>
        </h1>
      </header>
      <div className="menu-actions">
        <button
          type="button"
          className={cx(STYLES.primary, 'full')}
          disabled={busy}
          onClick={() => void (recent ? game?.openRecent() : game?.choose())}
        >
          {busy ? 'Opening…' : recent ? 'Continue' : 'Add a ROM'}
        </button>
        {recent && (
          <button type="button" className={cx(STYLES.link, 'full')} disabled={busy} onClick={() => void game?.restartRun()}>
            Restart run
          </button>
        )}
        <label className="level-label" htmlFor="start-level">
          Level select
        </label>
        <div className="level-row">
          <select
            id="start-level"
            aria-label="Level select"
            value={state.selectedLevel}
            disabled={busy}
            onChange={(event) => game?.selectLevel(Number(event.target.value))}
          >
            {LEVELS.map((level) => (
              <option key={level.id} value={level.id}>
                {level.label}
              </option>
            ))}
          </select>
          <button
            type="button"
            className={STYLES.secondary}
            aria-label={recent ? 'Start selected level' : 'Add ROM and start level'}
            disabled={busy}
            onClick={() => void game?.startLevel()}
          >
            Play
          </button>
        </div>
      </div>
      <div className="menu-help">
        <Section title="How to play">
          <ul className="hint-list">
            {CONTROL_HINTS.map((hint) => (
              <li key={hint.action} className="hint-row">
                <span>{hint.action}</span>
                <kbd className="hint-keys">{hint.keys}</kbd>
              </li>
            ))}
          </ul>
          <p className={cx(STYLES.note, 'hint-note')}>{PHONE_NOTE}</p>
        </Section>
      </div>
      <Status message={state.message} error={state.error} />
    </section>
  );
}
