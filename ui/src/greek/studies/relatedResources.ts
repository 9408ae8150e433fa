// The publisher's related outside studies and books, and which of them a passage brings up.
import { bookByCode } from "../../scripture/canon";
import { compareReferences, type ReferenceRange } from "../../scripture/referenceCore";

export interface RelatedResource {
  readonly id: string;
  readonly title: string;
  /** Such as "Free study". */
  readonly kind: string;
  /** Its address on the publisher's website. */
  readonly url: string;
  /** Book codes it covers as a whole. */
  readonly books: readonly string[];
  readonly references: readonly string[];
  readonly ranges: readonly ReferenceRange[];
  readonly byline?: string;
  readonly source?: string;
  readonly sourceSha256?: string;
}

// The rows are the publisher's own titles and addresses; a deployment fills them in here.
export const RELATED_RESOURCES: readonly RelatedResource[] = [];

const bookOrder = (reference: string): number => bookByCode(reference.slice(0, 3))?.order ?? -1;

function overlaps(a: ReferenceRange, b: ReferenceRange): boolean {
  return compareReferences(a.start, b.end) <= 0 && compareReferences(b.start, a.end) <= 0;
}

/** A resource matches when one of its books lies between a range's first and last book, or one of its ranges overlaps a range. */
export function resourceMatches(resource: Pick<RelatedResource, "books" | "ranges">, ranges: readonly ReferenceRange[]): boolean {
  return ranges.some((range) => {
    const first = bookOrder(range.start);
    const last = bookOrder(range.end);
    const coversBook = resource.books.some((code) => {
      const order = bookByCode(code)?.order;
      return order !== undefined && order >= first && order <= last;
    });
    return coversBook || resource.ranges.some((own) => overlaps(own, range));
  });
}

export function relatedResources(ranges: readonly ReferenceRange[], table: readonly RelatedResource[] = RELATED_RESOURCES): RelatedResource[] {
  return table.filter((resource) => resourceMatches(resource, ranges));
}
