/**
 * Pending results by key, at most `capacity` of them: before one more is added the entry added
 * earliest is dropped (first in, first out; using an entry does not renew it). A failed load is
 * forgotten like in the content loaders' cache.
 */
export class FifoPendingCache<V> {
  private readonly pending = new Map<string, Promise<V>>();

  constructor(private readonly capacity: number) {}

  get(key: string, load: () => Promise<V>): Promise<V> {
    const existing = this.pending.get(key);
    if (existing) return existing;
    if (this.pending.size >= this.capacity) {
      const earliest = this.pending.keys().next().value;
      if (earliest !== undefined) this.pending.delete(earliest);
    }
    const result: Promise<V> = (async () => load())().catch((error: unknown) => {
      if (this.pending.get(key) === result) this.pending.delete(key);
      throw error;
    });
    this.pending.set(key, result);
    return result;
  }

  keys(): string[] {
    return [...this.pending.keys()];
  }
}
