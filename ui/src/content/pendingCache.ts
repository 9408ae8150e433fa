/**
 * Pending results by key: concurrent and later requests for a key share one load, and a load
 * that fails is removed before its failure reaches any caller, so the next request reads again.
 * Lives as long as its owner (a loader for the run, or one-off work).
 */
export class PendingCache<V> {
  private readonly pending = new Map<string, Promise<V>>();

  get(key: string, load: () => Promise<V>): Promise<V> {
    const existing = this.pending.get(key);
    if (existing) return existing;
    const result: Promise<V> = (async () => load())().catch((error: unknown) => {
      if (this.pending.get(key) === result) this.pending.delete(key);
      throw error;
    });
    this.pending.set(key, result);
    return result;
  }

  has(key: string): boolean {
    return this.pending.has(key);
  }
}

/** One pending value (a family with a single index file), with the same forgetting of failures. */
export class PendingValue<V> {
  private readonly cache = new PendingCache<V>();

  get(load: () => Promise<V>): Promise<V> {
    return this.cache.get("", load);
  }
}
