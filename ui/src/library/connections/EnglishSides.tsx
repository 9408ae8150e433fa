// The connected passages in the reading edition, one block per side.
import { useEffect, useState, type ReactNode } from "react";
import type { ChapterSegment } from "../../scripture/chapterData";
import { editionProvider } from "../../scripture/editionProviders";
import { displayPassage, displayReference } from "../../scripture/references";
import { AppLink } from "../../shell/AppLink";
import { CONNECTION_TEXTS } from "./connectionTexts";
import type { DisplaySide } from "./displaySides";

type SidesLoad = { status: "loading" } | { status: "failed" } | { status: "loaded"; segments: (readonly ChapterSegment[])[] };

export interface EnglishSidesProps {
  readonly sides: readonly DisplaySide[];
  readonly editionId: string;
  readonly show: boolean;
  readonly contextAddress: (side: DisplaySide) => string;
  readonly onLoading: (loading: boolean) => void;
}

export const sideHeading = (entry: DisplaySide): string => (entry.oldTestament ? "Old Testament" : "New Testament") + " · " + displayPassage(entry.ranges);

export function EnglishSides({ sides, editionId, show, contextAddress, onLoading }: EnglishSidesProps): ReactNode {
  const [load, setLoad] = useState<SidesLoad>({ status: "loading" });
  useEffect(() => {
    let current = true;
    setLoad({ status: "loading" });
    onLoading(true);
    const provider = editionProvider(editionId);
    Promise.all(sides.map((entry) => provider.getPassage(entry.ranges))).then(
      (passages) => {
        if (!current) return;
        setLoad({ status: "loaded", segments: passages.map((passage) => passage.segments) });
        onLoading(false);
      },
      () => {
        if (!current) return;
        setLoad({ status: "failed" });
        onLoading(false);
      },
    );
    return () => {
      current = false;
    };
  }, [sides, editionId, onLoading]);

  if (load.status === "loading") return <p role="status">{CONNECTION_TEXTS.loadingPassages}</p>;
  if (load.status === "failed") {
    return (
      <p role="alert" className="study-alert">
        {CONNECTION_TEXTS.passageFailed}
      </p>
    );
  }
  if (!show) return null;
  return (
    <div className="connection-sides">
      {sides.map((entry, index) => (
        <section key={index} className="connection-side" aria-label={sideHeading(entry)}>
          <h4>{sideHeading(entry)}</h4>
          {load.segments[index]!.map((segment) => (
            <p key={segment.id} className="connection-verse">
              <span className="connection-verse-reference">{segment.anchors.map(displayReference).join("–")}</span> {segment.text}
            </p>
          ))}
          <AppLink href={contextAddress(entry)}>{CONNECTION_TEXTS.readInContext}</AppLink>
        </section>
      ))}
    </div>
  );
}
