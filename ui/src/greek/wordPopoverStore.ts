// The one word popover of the page: which word has it open and the hover timers. Only the open
// (or about to open) word holds anything here; every other word button is just a button.

export const HOVER_OPEN_DELAY_MS = 600;
export const LEAVE_CLOSE_DELAY_MS = 300;

type Listener = () => void;
type Subscribe = (listener: Listener) => () => void;

export class WordPopoverStore {
  private openId: string | null = null;
  /** The word whose hover timer runs. */
  private pendingId: string | null = null;
  private openTimer: ReturnType<typeof setTimeout> | undefined;
  private closeTimer: ReturnType<typeof setTimeout> | undefined;
  // Listeners by word, so opening one word wakes only the words whose state changed.
  private readonly listeners = new Map<string, Set<Listener>>();
  private readonly subscribers = new Map<string, Subscribe>();
  // Listeners of any change, for hosts that watch many words at once (a verse).
  private readonly anyListeners = new Set<Listener>();
  /** Set while focus is handed back to a word without opening its popover. */
  quietFocus = false;

  /** A stable subscribe function for one word's open state. */
  subscriber(id: string): Subscribe {
    let subscribe = this.subscribers.get(id);
    if (subscribe === undefined) {
      subscribe = (listener) => {
        const set = this.listeners.get(id) ?? new Set<Listener>();
        this.listeners.set(id, set);
        set.add(listener);
        return () => {
          set.delete(listener);
          if (set.size === 0) {
            this.listeners.delete(id);
            this.subscribers.delete(id);
          }
        };
      };
      this.subscribers.set(id, subscribe);
    }
    return subscribe;
  }

  /** Subscribes to every change of the open word. */
  readonly subscribeAny: Subscribe = (listener) => {
    this.anyListeners.add(listener);
    return () => {
      this.anyListeners.delete(listener);
    };
  };

  /** The word whose popover is open, if any. */
  get openWordId(): string | null {
    return this.openId;
  }

  isOpen(id: string): boolean {
    return this.openId === id;
  }

  open(id: string): void {
    this.clearTimers();
    if (this.openId === id) return;
    const previous = this.openId;
    this.openId = id;
    this.notify(previous, id);
  }

  /** Closes the popover if `id` (or, without an id, any word) has it open. */
  close(id?: string): void {
    if (id !== undefined && this.openId !== id) {
      if (this.pendingId === id) this.cancelOpen();
      return;
    }
    this.clearTimers();
    if (this.openId === null) return;
    const previous = this.openId;
    this.openId = null;
    this.notify(previous);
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

  private notify(...ids: Array<string | null>): void {
    for (const listener of [...this.anyListeners]) listener();
    for (const id of ids) {
      if (id === null) continue;
      for (const listener of [...(this.listeners.get(id) ?? [])]) listener();
    }
  }
}

/** The page's popover: one popover is open at a time anywhere on the page. */
export const wordPopovers = new WordPopoverStore();
