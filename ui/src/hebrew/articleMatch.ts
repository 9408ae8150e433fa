// Whether an authored Hebrew study belongs to a word in its verse.
import type { HebrewStudyArticle, HebrewToken } from "./corpusDocuments";

type KeyedToken = Pick<HebrewToken, "id" | "keys">;

/**
 * A study with phrases matches where a whole phrase stands in consecutive tokens (covering the
 * given token, when one is given); otherwise a token carrying one of its keys matches.
 */
export function articleMatchesWord(article: Pick<HebrewStudyArticle, "keys" | "phraseKeys">, tokens: readonly KeyedToken[], tokenId?: string): boolean {
  if (article.phraseKeys !== undefined) {
    return article.phraseKeys.some((phrase) => phraseStarts(phrase, tokens).some((start) => tokenId === undefined || tokens.slice(start, start + phrase.length).some((token) => token.id === tokenId)));
  }
  const considered = tokenId === undefined ? tokens : tokens.filter((token) => token.id === tokenId);
  return considered.some((token) => token.keys.some((key) => article.keys.includes(key)));
}

function phraseStarts(phrase: readonly string[], tokens: readonly KeyedToken[]): number[] {
  if (phrase.length === 0) return [];
  const starts: number[] = [];
  for (let start = 0; start + phrase.length <= tokens.length; start += 1) {
    if (phrase.every((key, offset) => tokens[start + offset]!.keys.includes(key))) starts.push(start);
  }
  return starts;
}
