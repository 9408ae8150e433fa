// The masthead, footer and text-size control the source readers share.
import type { ReactNode } from "react";
import { PageFrame } from "../shell/PageFrame";
import { TEXT_SIZE } from "../shell/storage";
import { DOWNLOADS_LINK } from "../shell/websiteLinks";

export interface SourcePageFrameProps {
  /** The current address: the brand and "Read" lead here. */
  readonly here: string;
  /** The id of the page's about section, where "Sources & Editions" jumps. */
  readonly aboutId: string;
  readonly focusMode: boolean;
  readonly children?: ReactNode;
}

export function SourcePageFrame({ here, aboutId, focusMode, children }: SourcePageFrameProps): ReactNode {
  return (
    <PageFrame
      skipLabel="Skip to reading"
      mainId="reading"
      mainLabel="Reading"
      brandHref={here}
      navigation={[{ label: "Read", href: here, current: true }, { label: "Library", href: "/library" }, { label: "Sources & Editions", href: `#${aboutId}` }, DOWNLOADS_LINK]}
      footerNavigation={{ label: "Site", links: [{ label: "Library", href: "/library" }, DOWNLOADS_LINK] }}
      chromeHidden={focusMode}
    >
      {children}
    </PageFrame>
  );
}

export function TextSizeControl({ size, onStep }: { size: number; onStep: (step: 1 | -1) => void }): ReactNode {
  return (
    <div role="group" aria-label="Scripture text size">
      <span>Scripture text size</span>{" "}
      <button type="button" disabled={size <= TEXT_SIZE.min} onClick={() => onStep(-1)}>
        A−
      </button>
      <span>{` ${size} `}</span>
      <button type="button" disabled={size >= TEXT_SIZE.max} onClick={() => onStep(1)}>
        A+
      </button>
    </div>
  );
}
