// A button that opens a small panel beside it; Escape or a press outside closes it and focus
// returns to the button.
import { useEffect, useId, useRef, useState, type ReactNode } from "react";

export interface PopoverProps {
  label: ReactNode;
  /** Element identifier of the trigger button. */
  triggerId?: string;
  /** Accessible name of the trigger when its text is a symbol. */
  ariaLabel?: string;
  title?: string;
  className?: string;
  panelClassName?: string;
  /** Accessible name of the panel. */
  panelLabel: string;
  onOpen?: () => void;
  children: (close: () => void) => ReactNode;
}

export function Popover({ label, triggerId, ariaLabel, title, className, panelClassName, panelLabel, onOpen, children }: PopoverProps): ReactNode {
  const [open, setOpen] = useState(false);
  const rootRef = useRef<HTMLDivElement>(null);
  const buttonRef = useRef<HTMLButtonElement>(null);
  const panelId = useId();

  const close = () => {
    setOpen(false);
    buttonRef.current?.focus();
  };

  useEffect(() => {
    if (!open) return;
    const onPointerDown = (event: PointerEvent) => {
      if (!rootRef.current?.contains(event.target as Node)) setOpen(false);
    };
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key === "Escape") {
        setOpen(false);
        buttonRef.current?.focus();
      }
    };
    document.addEventListener("pointerdown", onPointerDown);
    document.addEventListener("keydown", onKeyDown);
    return () => {
      document.removeEventListener("pointerdown", onPointerDown);
      document.removeEventListener("keydown", onKeyDown);
    };
  }, [open]);

  return (
    <div className={`popover ${className ?? ""}`} ref={rootRef}>
      <button
        ref={buttonRef}
        id={triggerId}
        type="button"
        className="popover-trigger"
        aria-expanded={open}
        aria-controls={panelId}
        aria-label={ariaLabel}
        title={title}
        onClick={() => {
          if (!open) onOpen?.();
          setOpen(!open);
        }}
      >
        {label}
      </button>
      {open && (
        <div id={panelId} className={`popover-panel ${panelClassName ?? ""}`} role="group" aria-label={panelLabel}>
          {children(close)}
        </div>
      )}
    </div>
  );
}
