// Pure functions of a word or code meet the same few hundred values in every passage (an
// interlinear of 1,400 words has about 550 forms and 220 codes), so each result is kept; the store
// starts again once it holds `limit` values.
export function memoizedByText<T>(compute: (text: string) => T, limit = 20_000): (text: string) => T {
  const known = new Map<string, T>();
  return (text) => {
    let value = known.get(text);
    if (value === undefined) {
      if (known.size >= limit) known.clear();
      value = compute(text);
      known.set(text, value);
    }
    return value;
  };
}
