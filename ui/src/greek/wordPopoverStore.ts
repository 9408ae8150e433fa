// The one word popover of the page: which word has it open and the hover timers. Only the open
// (or about to open) word holds anything here; every other word button is just a button.

export const HOVER_OPEN_DELAY_MS = 600;
export const LEAVE_CLOSE_DELAY_MS = 300;

type Listener = () => void;

export class WordPopoverStore {
  private openId: string | null = null;
  /** The word whose hover timer runs. */
  private pendingId: string | null = null;
  private openTimer: ReturnType<typeof setTimeout> | undefined;
  private closeTimer: ReturnType<typeof setTimeout> | undefined;
  private readonly listeners = new Set<Listener>();

  subscribe = (listener: Listener): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  isOpen(id: string): boolean {
    return this.openId === id;
  }

  open(id: string): void {
    this.clearTimers();
    if (this.openId === id) return;
    this.openId = id;
    this.notify();
  }

  /** Closes the popover if `id` (or, without an id, any word) has it open. */
  close(id?: string): void {
    if (id !== undefined && this.openId !== id) {
      if (this.pendingId === id) this.cancelOpen();
      return;
    }
    this.clearTimers();
    if (this.openId === null) return;
    this.openId = null;
    this.notify();
  }

  /** Opens after the pointer has rested on the word. */
  scheduleOpen(id: string, delay = HOVER_OPEN_DELAY_MS): void {
    this.cancelOpen();
    if (this.openId === id) {
      this.cancelClose();
      return;
    }
    this.pendingId = id;
    this.openTimer = setTimeout(() => {
      this.openTimer = undefined;
      this.pendingId = null;
      this.open(id);
    }, delay);
  }

  cancelOpen(): void {
    clearTimeout(this.openTimer);
    this.openTimer = undefined;
    this.pendingId = null;
  }

  /** Closes a while after the pointer left, unless it comes back to the word or its popover. */
  scheduleClose(id: string, delay = LEAVE_CLOSE_DELAY_MS): void {
    if (this.openId !== id) return;
    this.cancelClose();
    this.closeTimer = setTimeout(() => {
      this.closeTimer = undefined;
      this.close(id);
    }, delay);
  }

  cancelClose(): void {
    clearTimeout(this.closeTimer);
    this.closeTimer = undefined;
  }

  private clearTimers(): void {
    this.cancelOpen();
    this.cancelClose();
  }

  private notify(): void {
    for (const listener of [...this.listeners]) listener();
  }
}

/** The page's popover: one popover is open at a time anywhere on the page. */
export const wordPopovers = new WordPopoverStore();
