// The open word's popover with its keys, focus and pointer handling: only the one open word of
// the page holds these refs and effects.
import { useEffect, useRef, type KeyboardEvent, type ReactNode } from "react";
import type { GreekToken } from "./greekToken";
import type { WordNavigation } from "./WordButton";
import { closeWithEscape, inPopover, move, popoverIdOf } from "./wordEvents";
import { WordPopover } from "./WordPopover";
import { wordPopovers } from "./wordPopoverStore";

export function OpenWord({ id, token, suppressed, navigation }: { id: string; token: GreekToken; suppressed: boolean; navigation: WordNavigation | undefined }): ReactNode {
  const anchor = useRef<HTMLElement | null>(null);
  const popoverRef = useRef<HTMLDivElement>(null);
  anchor.current ??= document.getElementById(id);

  useEffect(() => {
    if (suppressed) wordPopovers.close(id);
  }, [suppressed, id]);
  // A word that leaves the page takes its popover with it.
  useEffect(() => () => wordPopovers.close(id), [id]);

  function onKeyDown(event: KeyboardEvent<HTMLDivElement>): void {
    if (move(id, event.key, navigation)) {
      event.preventDefault();
    } else if (event.key === "Escape") {
      closeWithEscape(id, event);
      // Focus handed back by Escape must not open the popover it just closed.
      wordPopovers.quietFocus = true;
      anchor.current?.focus({ preventScroll: true });
      wordPopovers.quietFocus = false;
    }
  }

  return (
    <WordPopover
      id={popoverIdOf(id)}
      token={token}
      anchor={anchor}
      popoverRef={popoverRef}
      onKeyDown={onKeyDown}
      onBlur={(next) => {
        if (next !== anchor.current && !inPopover(id, next)) wordPopovers.close(id);
      }}
      onPointerEnter={() => wordPopovers.cancelClose()}
      onPointerLeave={() => wordPopovers.scheduleClose(id)}
    />
  );
}
