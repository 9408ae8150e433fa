import { BUCKET_COUNT } from "./searchCollections";

const FNV_OFFSET_BASIS = 2166136261;
const FNV_PRIME = 16777619;

/** The posting shard of a term: 32-bit FNV-1a over its code points, modulo the bucket count. */
export function termBucket(term: string): number {
  let hash = FNV_OFFSET_BASIS;
  for (const character of term) {
    hash = Math.imul((hash ^ character.codePointAt(0)!) >>> 0, FNV_PRIME) >>> 0;
  }
  return hash % BUCKET_COUNT;
}
