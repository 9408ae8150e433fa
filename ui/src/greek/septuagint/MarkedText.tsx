// Greek text with some character ranges marked.
import type { ReactNode } from "react";

export interface TextSpan {
  readonly start: number;
  readonly end: number;
}

export function MarkedText({ text, spans }: { text: string; spans: readonly TextSpan[] }): ReactNode {
  const parts: ReactNode[] = [];
  let at = 0;
  for (const span of [...spans].sort((a, b) => a.start - b.start)) {
    if (span.start < at) continue;
    parts.push(text.slice(at, span.start), <mark key={span.start}>{text.slice(span.start, span.end)}</mark>);
    at = span.end;
  }
  parts.push(text.slice(at));
  return (
    <span lang="grc" className="septuagint-text">
      {parts}
    </span>
  );
}
