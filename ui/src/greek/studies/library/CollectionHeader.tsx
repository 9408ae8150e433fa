// The head of the word-study and lexicon lists: heading block, one filter and the count.
import type { ReactNode } from "react";

export interface FilterOption {
  readonly value: string;
  readonly label: string;
}

export interface CollectionHeaderProps {
  heading: string;
  intro: string;
  filterLabel: string;
  value: string;
  options: readonly FilterOption[];
  onChoose: (value: string) => void;
  count: string;
}

export function CollectionHeader({ heading, intro, filterLabel, value, options, onChoose, count }: CollectionHeaderProps): ReactNode {
  return (
    <>
      <div className="study-collection-heading">
        <h2>{heading}</h2>
        <p>{intro}</p>
      </div>
      <label className="library-filter">
        {filterLabel}{" "}
        <select value={value} onChange={(event) => onChoose(event.target.value)}>
          {options.map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </select>
      </label>
      <p className="library-count">{count}</p>
    </>
  );
}
