// The page's passage groups, each through its representative record, with the link that opens
// its reading (a plain click keeps the selection and filter; the address itself names only the record).
import type { ReactNode } from "react";
import { displayPassage } from "../../scripture/references";
import { FollowLink } from "../lectionary/FollowLink";
import { sortedRanges, type VisibleGroup } from "./parallelGroups";
import type { ParallelsState } from "./parallelsState";

export function readingAddress(id: string, edition: string): string {
  return `/library?view=parallels&parallel=${encodeURIComponent(id)}&parallelEdition=${encodeURIComponent(edition)}`;
}

export interface ParallelGroupListProps {
  groups: readonly VisibleGroup[];
  state: ParallelsState;
  onOpen: (id: string) => void;
}

export function ParallelGroupList({ groups, state, onOpen }: ParallelGroupListProps): ReactNode {
  if (groups.length === 0) return null;
  return (
    <ol className="parallels-groups">
      {groups.map(({ group, representative }) => {
        const current = group.records.some((record) => record.id === state.parallel);
        return (
          <li key={group.key}>
            <h2>{representative.title}</h2>
            <p>{displayPassage(sortedRanges(representative))}</p>
            <p className="parallels-provenance">BSB publisher section at {displayPassage([representative.sourceRange])}</p>
            <FollowLink
              href={readingAddress(representative.id, state.edition)}
              aria-current={current ? "true" : undefined}
              onFollow={() => onOpen(representative.id)}
            >
              Read parallel accounts →
            </FollowLink>
          </li>
        );
      })}
    </ol>
  );
}
