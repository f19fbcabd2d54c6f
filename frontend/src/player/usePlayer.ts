// Creates the one Player when the root view mounts and wires the page-wide
// listeners and timers around it; tears everything down on unmount.
import { RefObject, useEffect, useRef, useState } from 'react';
import { listen } from '../platform/host';
import { handleKeyDown, handleKeyUp, startGamepadLoop } from './input';
import { DEFAULT_STATE, Player, PlayerState } from './player';

export const AUTOSAVE_INTERVAL_MS = 30000;

export function usePlayer(): [RefObject<HTMLCanvasElement | null>, RefObject<Player | null>, PlayerState] {
  const canvasRef = useRef<HTMLCanvasElement | null>(null);
  const playerRef = useRef<Player | null>(null);
  const [state, setState] = useState<PlayerState>(DEFAULT_STATE);

  useEffect(() => {
    const canvas = canvasRef.current;
    if (!canvas) return;
    const player = new Player(canvas, setState);
    playerRef.current = player;

    const stopGamepad = startGamepadLoop(player);
    const onKeyDown = (event: KeyboardEvent) => handleKeyDown(player, event);
    const onKeyUp = (event: KeyboardEvent) => handleKeyUp(player, event);
    const onBlur = () => player.clearInput();
    const onVisibility = () => {
      if (document.visibilityState === 'hidden' && player.state.loaded) {
        void player.pause().then(() => player.save(true));
      }
    };
    window.addEventListener('keydown', onKeyDown);
    window.addEventListener('keyup', onKeyUp);
    window.addEventListener('blur', onBlur);
    document.addEventListener('visibilitychange', onVisibility);
    const autosave = setInterval(() => {
      if (player.state.playing) void player.save(true);
    }, AUTOSAVE_INTERVAL_MS);

    let ended = false;
    let unlisten: (() => void) | null = null;
    listen('save-error', (payload) => player.reportError(typeof payload === 'string' ? payload : String(payload))).then(
      (stop) => {
        if (ended) stop();
        else unlisten = stop;
      },
      () => undefined,
    );

    return () => {
      ended = true;
      stopGamepad();
      clearInterval(autosave);
      unlisten?.();
      window.removeEventListener('keydown', onKeyDown);
      window.removeEventListener('keyup', onKeyUp);
      window.removeEventListener('blur', onBlur);
      document.removeEventListener('visibilitychange', onVisibility);
      void player.dispose();
      playerRef.current = null;
    };
  }, []);

  return [canvasRef, playerRef, state];
}
