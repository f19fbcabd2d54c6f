import { useState } from 'react';
import type { PointerEvent } from 'react';
import type { Player } from '../player/player';

export interface TouchButtonProps {
  game: Player | null;
  bits: number;
  label: string;
  className: string;
  text: string;
}

/** An on-screen button that holds its bits while a pointer is down on it. */
export function TouchButton({ game, bits, label, className, text }: TouchButtonProps) {
  const [pressed, setPressed] = useState(false);
  const down = (event: PointerEvent<HTMLButtonElement>) => {
    event.preventDefault();
    try {
      event.currentTarget.setPointerCapture(event.pointerId);
    } catch {
      // A pointer that is already gone cannot be captured; the press still counts.
    }
    game?.press(`pointer${event.pointerId}`, bits);
    setPressed(true);
  };
  const up = (event: PointerEvent<HTMLButtonElement>) => {
    game?.release(`pointer${event.pointerId}`);
    setPressed(false);
  };
  return (
    <button
      type="button"
      aria-label={label}
      className={`touch-button ${className}${pressed ? ' pressed' : ''}`}
      onPointerDown={down}
      onPointerUp={up}
      onPointerCancel={up}
      onLostPointerCapture={up}
    >
      {text}
    </button>
  );
}
