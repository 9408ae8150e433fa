// The overview: the introduction and the twelve collection cards, three of them with their size.
import type { MouseEvent, ReactNode } from "react";
import { AppLink } from "../shell/AppLink";
import { collectionAddress, collectionLabel, type CollectionId } from "./collections";
import type { LibraryIndexCounts } from "./libraryIndex";

interface OverviewCard {
  id: CollectionId;
  caption: string;
  count?: keyof LibraryIndexCounts;
}

export const OVERVIEW_CARDS: readonly OverviewCard[] = [
  { id: "comparisons", caption: "Reviewed passage studies", count: "comparisonCount" },
  { id: "parallels", caption: "Read related Gospel accounts together" },
  { id: "connections", caption: "Browse publisher links and reviewed classifications" },
  { id: "lectionary", caption: "Sunday readings and study packets" },
  { id: "articles", caption: "Calvenor commentary", count: "articleCount" },
  { id: "lexicon", caption: "Dictionary and corpus data", count: "lemmaCount" },
  { id: "hebrew", caption: "Calvenor commentary and Hebrew word exploration" },
  { id: "research", caption: "Search Greek texts, lemmas and morphology" },
  { id: "encyclopedias", caption: "ISBE 1915 · Lutheran Cyclopedia 1899" },
  { id: "commentaries", caption: "Keil & Delitzsch · Lenski" },
  { id: "fulltext", caption: "Full text across studies, commentaries and encyclopedias" },
  { id: "packets", caption: "Assemble, preview and print" },
];

export const NOT_INSTALLED_BADGE = "Not installed";

export function OverviewIntro(): ReactNode {
  return (
    <header className="library-intro">
      <p className="library-eyebrow">Study Library</p>
      <h1>Explore Scripture and its study resources.</h1>
      <p>Explore the texts, languages, and resources that support your study.</p>
    </header>
  );
}

export interface OverviewCardsProps {
  counts: LibraryIndexCounts;
  installed: (id: CollectionId) => boolean;
  onOpen: (event: MouseEvent<HTMLAnchorElement>, address: string) => void;
}

export function OverviewCards({ counts, installed, onOpen }: OverviewCardsProps): ReactNode {
  return (
    <ul className="library-cards" aria-label="Library collections">
      {OVERVIEW_CARDS.map((card) => {
        const address = collectionAddress(card.id);
        const badge = !installed(card.id)
          ? NOT_INSTALLED_BADGE
          : card.count !== undefined
            ? counts[card.count].toLocaleString("en-US")
            : null;
        return (
          <li key={card.id}>
            <AppLink className="library-card" href={address} onClick={(event) => onOpen(event, address)}>
              <span className="library-card-title">{collectionLabel(card.id)}</span>
              {badge !== null && <span className="library-card-count">{badge}</span>}
              <span className="library-card-caption">{card.caption}</span>
            </AppLink>
          </li>
        );
      })}
    </ul>
  );
}
