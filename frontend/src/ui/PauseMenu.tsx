import { DISPLAY_MODES, DisplayMode, ScalingMode } from '../player/display';
import type { Player, PlayerState } from '../player/player';
import { SCALING_OPTIONS, STARTING_LIVES_OPTIONS } from '../player/settings';
import { Section, Status } from './Section';
import { STYLES, cx } from './styles';

export function PauseMenu({ state, game }: { state: PlayerState; game: Player | null }) {
  const { busy } = state;
  return (
    <section className={cx(STYLES.panel, 'pause-panel')}>
      <button type="button" className={cx(STYLES.primary, 'full')} disabled={busy} onClick={() => void game?.resume()}>
        Resume
      </button>
      <div className="button-row">
        <button type="button" className={STYLES.secondary} disabled={busy} onClick={() => void game?.save()}>
          Save state
        </button>
        <button type="button" className={STYLES.secondary} disabled={busy} onClick={() => void game?.restore()}>
          Load state
        </button>
      </div>
      <Section title="Picture & sound">
        <label className="field">
          <span>Display</span>
          <select
            aria-label="Display effect"
            value={state.displayMode}
            disabled={!state.shadersSupported}
            onChange={(event) => game?.setDisplayMode(event.target.value as DisplayMode)}
          >
            {DISPLAY_MODES.map((mode) => (
              <option key={mode.key} value={mode.key}>
                {mode.label}
              </option>
            ))}
          </select>
        </label>
        <label className="field">
          <span>Scaling</span>
          <select
            aria-label="Pixel scaling"
            value={state.scalingMode}
            onChange={(event) => game?.setScalingMode(event.target.value as ScalingMode)}
          >
            {SCALING_OPTIONS.map((option) => (
              <option key={option.value} value={option.value}>
                {option.label}
              </option>
            ))}
          </select>
        </label>
        <p className={STYLES.note}>
          {state.scalingMode === 'integer'
            ? 'Even pixel sizes with a little extra space around the game.'
            : 'The largest picture that fits, keeping the original proportions.'}
        </p>
        {!state.shadersSupported && <p className={STYLES.note}>Display effects are unavailable on this device.</p>}
        <button type="button" className={cx(STYLES.note, 'note-button', 'full')} onClick={() => void game?.toggleSound()}>
          {`Sound ${state.muted ? 'off' : 'on'}`}
        </button>
      </Section>
      <Section title="Game options">
        <label className="field">
          <span>Lives</span>
          <select
            aria-label="Lives"
            value={state.startingLives}
            disabled={busy}
            onChange={(event) => void game?.setStartingLives(Number(event.target.value))}
          >
            {STARTING_LIVES_OPTIONS.map((option) => (
              <option key={option.value} value={option.value}>
                {option.label}
              </option>
            ))}
          </select>
        </label>
        {state.startingLives > 0 && (
          <button
            type="button"
            className={cx(STYLES.secondary, 'full')}
            disabled={busy}
            onClick={() => void game?.setStartingLives(state.startingLives)}
          >
            {`Set lives to ${state.startingLives}`}
          </button>
        )}
        <p className={STYLES.note}>
          Choosing 1–9 sets your current lives and starting lives for new games. Game default affects only new games.
        </p>
      </Section>
      <Section title="Save files & ROM">
        <div className="button-row">
          <button type="button" className={STYLES.secondary} disabled={busy} onClick={() => void game?.transferSave(false)}>
            Export save
          </button>
          <button type="button" className={STYLES.secondary} disabled={busy} onClick={() => void game?.transferSave(true)}>
            Import save
          </button>
        </div>
        <button type="button" className={cx(STYLES.secondary, 'full')} disabled={busy} onClick={() => void game?.choose()}>
          Choose ROM
        </button>
      </Section>
      <button type="button" className={cx(STYLES.link, 'full')} disabled={busy} onClick={() => void game?.mainMenu()}>
        Main menu
      </button>
      <Status message={state.message} error={state.error} />
    </section>
  );
}
