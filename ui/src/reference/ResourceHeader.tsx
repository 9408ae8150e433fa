// The title block of a library reading: type line, focusable title, actions, "Read beside
// Scripture", "Copy citation" with its status, and the way to Sources & Editions.
import { useState, type ReactNode, type Ref } from "react";
import { AppLink } from "../shell/AppLink";
import { copyText } from "../shell/clipboard";
import "./resourceHeader.css";

export const HEADER_TEXTS = {
  readBeside: "Read beside Scripture",
  copy: "Copy citation",
  copied: "Citation copied",
  copyFailed: "Copy unavailable; select the citation below.",
  source: "Historical source · ",
  sources: "Sources & Editions",
} as const;

export interface ResourceHeaderProps {
  readonly eyebrow: string;
  readonly title: string;
  /** The text "Copy citation" writes to the clipboard. */
  readonly citation: string;
  /** The reader address the reading sits beside; no link without one. */
  readonly readerAddress?: string | null;
  /** Further controls of the actions row (a bookmark button). */
  readonly actions?: ReactNode;
  /** The title element, for views that move focus to it. */
  readonly titleRef?: Ref<HTMLHeadingElement>;
}

type CopyStatus = { readonly title: string; readonly text: string } | null;

export function ResourceHeader({ eyebrow, title, citation, readerAddress, actions, titleRef }: ResourceHeaderProps): ReactNode {
  // The status belongs to the title it was written under; a new title starts without one.
  const [status, setStatus] = useState<CopyStatus>(null);
  const copy = () => {
    copyText(citation).then(
      () => setStatus({ title, text: HEADER_TEXTS.copied }),
      () => setStatus({ title, text: `${HEADER_TEXTS.copyFailed} ${citation}` }),
    );
  };
  const shown = status !== null && status.title === title ? status.text : "";
  return (
    <header className="resource-header">
      <p className="resource-eyebrow">{eyebrow}</p>
      <h1 ref={titleRef} tabIndex={-1} className="resource-title">
        {title}
      </h1>
      <div className="resource-actions">
        {actions}
        {readerAddress ? <AppLink href={readerAddress}>{HEADER_TEXTS.readBeside}</AppLink> : null}
        <button type="button" onClick={copy}>
          {HEADER_TEXTS.copy}
        </button>
      </div>
      <p className="resource-status" role="status">
        {shown}
      </p>
      <p className="resource-source">
        {HEADER_TEXTS.source}
        <AppLink href="/about/sources">{HEADER_TEXTS.sources}</AppLink>
      </p>
    </header>
  );
}
