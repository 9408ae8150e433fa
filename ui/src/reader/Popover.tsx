// A button that opens a small panel beside it; Escape or a press outside closes it and focus
// returns to the button.
import { useCallback, useId, useRef, useState, type ReactNode } from "react";
import { useDismiss } from "./useDismiss";
import { useKeepInView } from "./useKeepInView";

export interface PopoverProps {
  label: ReactNode;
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

export function Popover({ label, ariaLabel, title, className, panelClassName, panelLabel, onOpen, children }: PopoverProps): ReactNode {
  const [open, setOpen] = useState(false);
  const rootRef = useRef<HTMLDivElement>(null);
  const buttonRef = useRef<HTMLButtonElement>(null);
  const panelId = useId();

  const dismiss = useCallback((returnFocus: boolean) => {
    setOpen(false);
    if (returnFocus) buttonRef.current?.focus();
  }, []);
  const close = () => dismiss(true);
  useDismiss(open, rootRef, dismiss);
  const panelRef = useRef<HTMLDivElement>(null);
  useKeepInView(open, panelRef);

  return (
    <div className={`popover ${className ?? ""}`} ref={rootRef}>
      <button
        ref={buttonRef}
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
        <div ref={panelRef} id={panelId} className={`popover-panel ${panelClassName ?? ""}`} role="group" aria-label={panelLabel}>
          {children(close)}
        </div>
      )}
    </div>
  );
}
