// Around an article's text: the abbreviation tables of the front matter, the Related block with
// the same base heading in the other work, and the alphabetical neighbours.
import type { ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import { MixedDirectionText } from "../../shell/MixedDirectionText";
import { neighbours, relatedEntries, sameBaseHeading, type RelatedSource } from "./articleRelations";
import { BROWSER_TEXTS, noDestination } from "./browserTexts";
import type { CatalogEntry, EncyclopediaCatalog } from "./encyclopediaCatalog";
import { abbreviationParts } from "./frontMatter";

export function AbbreviationList({ paragraphs, start, idPrefix }: { paragraphs: readonly string[]; start: number; idPrefix: string }): ReactNode {
  return (
    <section className="encyclopedia-abbreviations" aria-label={BROWSER_TEXTS.abbreviations}>
      {abbreviationParts(paragraphs, start).map((part) =>
        part.kind === "text" ? (
          <p key={part.paragraph} id={`${idPrefix}-p-${part.paragraph}`}>
            <MixedDirectionText text={part.text} />
          </p>
        ) : (
          <table key={part.paragraph}>
            <thead>
              <tr>
                <th scope="col">{BROWSER_TEXTS.abbreviationHead}</th>
                <th scope="col">{BROWSER_TEXTS.expansionHead}</th>
              </tr>
            </thead>
            <tbody>
              {part.rows.map(([abbreviation, expansion], row) => (
                <tr key={row}>
                  <td>
                    <MixedDirectionText text={abbreviation} />
                  </td>
                  <td>
                    <MixedDirectionText text={expansion} />
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        ),
      )}
    </section>
  );
}

export interface RelatedBlockProps {
  catalog: EncyclopediaCatalog;
  entry: CatalogEntry;
  source: RelatedSource;
  /** The address that opens another entry from this one. */
  addressOf: (entry: CatalogEntry) => string;
}

export function RelatedBlock({ catalog, entry, source, addressOf }: RelatedBlockProps): ReactNode {
  const related = relatedEntries(catalog, entry, source);
  const sameBase = sameBaseHeading(catalog, entry);
  const unresolved = source.redirect !== null && source.redirect.targets.length === 0;
  const { previous, next } = neighbours(catalog, entry);
  return (
    <aside className="encyclopedia-related" aria-labelledby="encyclopedia-related-heading">
      <h2 id="encyclopedia-related-heading">{BROWSER_TEXTS.related}</h2>
      {unresolved && source.redirect && <p>{noDestination(source.redirect.label)}</p>}
      {related.length > 0 && (
        <ul>
          {related.map((other) => (
            <li key={`${other.work}:${other.id}`}>
              <AppLink href={addressOf(other)}>{other.label}</AppLink>
            </li>
          ))}
        </ul>
      )}
      {sameBase.length > 0 && (
        <ul>
          {sameBase.map(({ entry: other, work }) => (
            <li key={`${other.work}:${other.id}`}>
              <AppLink href={addressOf(other)}>{`${other.label} · ${work.title}`}</AppLink>
              <small>{BROWSER_TEXTS.sameBase}</small>
            </li>
          ))}
        </ul>
      )}
      {(previous !== null || next !== null) && (
        <nav aria-label={BROWSER_TEXTS.neighbours}>
          {previous && <AppLink href={addressOf(previous)}>{`← Previous: ${previous.label}`}</AppLink>}
          {next && <AppLink href={addressOf(next)}>{`Next: ${next.label} →`}</AppLink>}
        </nav>
      )}
    </aside>
  );
}
