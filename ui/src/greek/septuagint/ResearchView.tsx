// The Greek research view, stand-alone at /greek and inside the library: searching the source
// texts, reading one source verse, and the way back to the search it came from.
import type { MouseEvent, ReactNode } from "react";
import { AppLink } from "../../shell/AppLink";
import { SEPTUAGINT_NOT_INSTALLED } from "../septuagintAnalysis";
import { useLatestLoad } from "../useLatestLoad";
import {
  GREEK_PATH,
  LIBRARY_RESEARCH_PATH,
  libraryReturnAddress,
  readResearchParameters,
  researchVerseAddress,
  searchAddress,
} from "./researchAddress";
import { ResearchForm, type FormValues } from "./ResearchForm";
import { ResearchResults } from "./ResearchResults";
import { RESEARCH_TEXTS } from "./researchTexts";
import { septuagint as runSeptuagint, type Septuagint } from "./septuagint";
import { VerseReading } from "./VerseReading";
import "./septuagint.css";

export interface ResearchViewProps {
  /** The library's in-page navigation; the stand-alone page loads addresses. */
  navigate?: (address: string, options?: { readonly replace?: boolean }) => void;
  embedded?: boolean;
  septuagint?: Septuagint;
}

const currentAddress = (): string => `${window.location.pathname}${window.location.search}`;

export function ResearchView({ navigate, embedded = false, septuagint }: ResearchViewProps): ReactNode {
  const source = septuagint ?? runSeptuagint();
  const research = source.research;
  const parameters = readResearchParameters(window.location.search);
  const viewPath = embedded ? LIBRARY_RESEARCH_PATH : GREEK_PATH;
  const go = (address: string) => (navigate ? navigate(address) : window.location.assign(address));
  const follow = (address: string) => (event: MouseEvent<HTMLAnchorElement>) => {
    if (event.button !== 0 || event.metaKey || event.ctrlKey || event.shiftKey || event.altKey) return;
    event.preventDefault();
    go(address);
  };
  const manifest = useLatestLoad(research === null ? null : () => research.manifest(), "manifest");
  const reading = parameters.verse !== null;
  const showBack = !embedded || reading;

  return (
    <div className="research-view">
      <p className="research-eyebrow">{RESEARCH_TEXTS.eyebrow}</p>
      <h1>{reading ? RESEARCH_TEXTS.titleVerse : RESEARCH_TEXTS.titleSearch}</h1>
      {showBack && (
        <p>
          <AppLink href={libraryReturnAddress(parameters.from)}>{RESEARCH_TEXTS.back}</AppLink>
        </p>
      )}
      <p>
        {RESEARCH_TEXTS.introduction}
        <AppLink href="/read/GEN/1?translation=LXX2012">{RESEARCH_TEXTS.readEnglish}</AppLink>
      </p>
      {research === null ? (
        <p className="notice" role="status">
          {SEPTUAGINT_NOT_INSTALLED}
        </p>
      ) : manifest.status === "failed" ? (
        <p role="status">{RESEARCH_TEXTS.inventoryFailed}</p>
      ) : manifest.status !== "ready" ? (
        <p>{RESEARCH_TEXTS.loading}</p>
      ) : reading ? (
        <VerseReading
          sourceRef={parameters.verse ?? ""}
          token={parameters.token}
          manifest={manifest.value}
          research={research}
          inLibrary={embedded}
          verseAddress={(ref, token) => researchVerseAddress(ref, parameters.from ?? GREEK_PATH, embedded, token)}
          go={go}
        />
      ) : (
        <>
          <ResearchForm
            key={JSON.stringify(parameters)}
            initial={parameters}
            manifest={manifest.value}
            research={research}
            onSubmit={(values: FormValues) => go(searchAddress(viewPath, { ...values, page: 1 }))}
          />
          <details className="research-how">
            <summary>{RESEARCH_TEXTS.howTitle}</summary>
            <p>{RESEARCH_TEXTS.how1}</p>
            <p>{RESEARCH_TEXTS.how2}</p>
          </details>
          <ResearchResults
            parameters={parameters}
            manifest={manifest.value}
            research={research}
            verseAddress={(ref) => researchVerseAddress(ref, currentAddress(), embedded)}
            follow={follow}
            onPage={(page) => go(searchAddress(viewPath, { ...parameters, page }))}
            onClear={() => go(searchAddress(viewPath, { ...parameters, book: "", pos: "", form: "", only: false, page: 1 }))}
          />
        </>
      )}
    </div>
  );
}
