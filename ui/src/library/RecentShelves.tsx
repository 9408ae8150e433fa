// The collapsible "Recent and saved" section under the results.
import type { ReactNode } from "react";
import { AppLink } from "../shell/AppLink";
import type { Shelf } from "./libraryShelves";

export function RecentShelves({ shelves }: { shelves: readonly Shelf[] }): ReactNode {
  return (
    <section className="library-shelves" aria-label="Your recent and saved study links">
      <details open>
        <summary>Recent and saved</summary>
        <div className="library-shelf-grid">
          {shelves.map((shelf) => (
            <div key={shelf.title} className="library-shelf">
              <h2>{shelf.title}</h2>
              <ul>
                {shelf.entries.map((entry, position) => (
                  <li key={`${position}:${entry.url}`}>
                    <AppLink href={entry.url}>
                      <strong>{entry.label}</strong>
                      {entry.detail && <small>{entry.detail}</small>}
                    </AppLink>
                  </li>
                ))}
              </ul>
            </div>
          ))}
        </div>
      </details>
    </section>
  );
}
