// The Sources & Editions page ("/about/sources"): where every text comes from. Draws the page
// body only; the reader workspace gives it the page frame.

import type { ReactNode } from "react";
import { version } from "../../package.json";
import { releaseProfile, hasRelease, type ReleaseProfile } from "../content/releaseProfile";
import { glossesInstalled } from "../hebrew/contextualGlosses";
import { GlossAttribution } from "../hebrew/GlossViews";
import { AppLink } from "../shell/AppLink";
import { useAppContext } from "../shell/appContext";
import { PublisherPanel } from "../shell/Imprint";
import { EDITIONS, OLD_TESTAMENT_RELEASES, sourceEdition, type Edition, type OldTestamentRelease } from "./catalog";
import { NOT_INSTALLED_EDITION } from "./editionMessages";
import "./sourcesPage.css";
import { ANALYSIS_RELEASE, analysisFigures, formatCount, releaseFileLink, singleFileLink, type PackagedLink } from "./sourcesLinks";

export { NOT_INSTALLED_EDITION } from "./editionMessages";

function Links({ links }: { links: readonly (PackagedLink | null)[] }): ReactNode {
  const present = links.filter((link): link is PackagedLink => link !== null);
  if (present.length === 0) return null;
  return (
    <ul className="source-links">
      {present.map((link) => (
        <li key={link.href}>
          <AppLink href={link.href}>{link.label}</AppLink>
        </li>
      ))}
    </ul>
  );
}

function EditionSection({ edition, profile }: { edition: Edition; profile: ReleaseProfile }): ReactNode {
  const installed = hasRelease("corpus", edition.releaseId, profile);
  return (
    <section className="edition-source" id={`edition-${edition.editionId}`} aria-labelledby={`edition-${edition.editionId}-title`}>
      <h2 id={`edition-${edition.editionId}-title`}>{edition.name}</h2>
      <p className="edition-group">{[edition.group, edition.language === "en" ? "English" : "Greek"].join(" · ")}</p>
      <p>{edition.description}</p>
      <dl>
        <dt>Edition and source release</dt>
        <dd>{edition.editionLabel}</dd>
        <dt>Local release</dt>
        <dd>{edition.releaseId}</dd>
        <dt>Text authority</dt>
        <dd>{edition.authority}</dd>
        <dt>Included layers</dt>
        <dd>{edition.included.join("; ")}</dd>
        <dt>Excluded layers</dt>
        <dd>{edition.excluded.join("; ")}</dd>
      </dl>
      <p>{edition.rights}</p>
      {!installed && <p className="not-installed">{NOT_INSTALLED_EDITION}</p>}
      <Links
        links={[
          { label: "Source publisher or repository", href: edition.url },
          { label: "Rights evidence", href: edition.rightsUrl },
          releaseFileLink(profile, "Manifest and checksums", "corpus", edition.releaseId, "manifest.json"),
        ]}
      />
    </section>
  );
}

function OldTestamentSection({ release, profile }: { release: OldTestamentRelease; profile: ReleaseProfile }): ReactNode {
  const heading = release.editionId === "BLB" ? "BLB — publisher draft" : release.editionId;
  return (
    <section className="edition-source" aria-label={heading}>
      <h3>{heading}</h3>
      <p className="edition-group">{[release.scope, release.releaseId].join(" · ")}</p>
      <p>{release.authority}</p>
      <p>{release.rights}</p>
      {!hasRelease("corpus", release.releaseId, profile) && <p className="not-installed">{NOT_INSTALLED_EDITION}</p>}
      <Links links={[releaseFileLink(profile, "OT source manifest", "corpus", release.releaseId, "manifest.json")]} />
    </section>
  );
}

function FixedSection({ title, children, links }: { title: string; children: ReactNode; links: readonly (PackagedLink | null)[] }): ReactNode {
  return (
    <section className="source-section" aria-label={title}>
      <h2>{title}</h2>
      {children}
      <Links links={links} />
    </section>
  );
}

export interface SourcesPageProps {
  /** The packaged content; default the build's release profile. */
  readonly profile?: ReleaseProfile;
}

/** The body of the Sources & Editions page, in the order the page discloses its sources. */
export function SourcesPage({ profile = releaseProfile }: SourcesPageProps): ReactNode {
  const { offline, wordStudyDescription } = useAppContext();
  const figures = analysisFigures(profile);
  return (
    <article className="sources-page" aria-labelledby="sources-title">
      <header>
        <p className="eyebrow">SOURCES &amp; EDITIONS</p>
        <h1 id="sources-title">Read with a known source.</h1>
        <p>
          The seven New Testament editions contain all 27 NT books and are stored locally. Textual groupings help organize
          comparison; they do not imply uniform texts or word alignment.
        </p>
      </header>

      <FixedSection title="Historical encyclopedias" links={[
        hasRelease("library/encyclopedias", "encyclopedias-2026-10-16-v2", profile) ? { label: "Browse encyclopedias →", href: "/library?view=encyclopedias" } : null,
      ]}>
        <p>
          Public-domain reference works of the early twentieth century, kept as historical sources with their original
          headings; their judgements are those of their authors and date.
        </p>
      </FixedSection>
      <FixedSection title="Keil & Delitzsch commentary" links={[releaseFileLink(profile, "K&D source manifest", "commentaries", "kd-2026-10-08-v1", "manifest.json")]}>
        <p>The nineteenth-century Old Testament commentary of C. F. Keil and F. Delitzsch, in the public-domain English translation.</p>
      </FixedSection>
      <FixedSection title="Lenski commentary" links={[releaseFileLink(profile, "Lenski source manifest", "commentaries", "lenski-2026-10-08-v1", "manifest.json")]}>
        <p>R. C. H. Lenski’s New Testament commentary, a historical Lutheran interpretation shown apart from the Scripture text.</p>
      </FixedSection>
      <FixedSection title="NT/OT connections" links={[releaseFileLink(profile, "Connections source manifest", "connections", "bsb-testament-connections-2026-10-07-v1", "manifest.json")]}>
        <p>Connections between the testaments, derived from the publisher’s notes and headings with their source references kept.</p>
      </FixedSection>
      <p className="notice">
        The four English editions also include all 39 Old Testament books. BLB is a publisher draft; MSB OT wording matches
        BSB. The OT Greek study panel adds the Septuagint; the Greek editions below cover the New Testament. The edition
        groupings below describe NT comparison only.
      </p>
      <FixedSection title="Hebrew contextual glosses · SILHA" links={[]}>
        <p>Contextual English glosses beneath the written Hebrew words, where the whole verse matches the source.</p>
        <GlossAttribution installed={glossesInstalled(profile)} />
      </FixedSection>
      <FixedSection title="Hebrew dictionaries" links={[
        releaseFileLink(profile, "Dictionary attribution and coverage", "lexical", "hebrew-lexicon-2026-10-14-v1", "NOTICE.txt"),
        hasRelease("lexical", "hebrew-lexicon-2026-10-14-v1", profile) ? { label: "Hebrew Word Explorer →", href: "/library?view=hebrew" } : null,
      ]}>
        <p>Strong’s Hebrew dictionary and Brown–Driver–Briggs entries, keyed to the words of the Hebrew text.</p>
      </FixedSection>
      <FixedSection title="Hebrew and Latin editions" links={
        hasRelease("corpus", sourceEdition("WLC").releaseId, profile)
          ? [
              { label: "Read Hebrew / Aramaic →", href: "/read/GEN/1?translation=WLC" },
              { label: "Read Latin →", href: "/read/GEN/1?translation=CVUL" },
              { label: "Hebrew Word Explorer →", href: "/library?view=hebrew" },
            ]
          : []
      }>
        <p>The Westminster Leningrad Codex with its morphology, and the Clementine Vulgate, each read in its own reader.</p>
      </FixedSection>
      <FixedSection title="LXX2012 · English Septuagint" links={[
        hasRelease("corpus", sourceEdition("LXX2012").releaseId, profile)
          ? { label: "Read the English Septuagint and view its source notice →", href: "/read/GEN/1?translation=LXX2012" }
          : null,
      ]}>
        <p>An English translation of the Septuagint in its own numbering, read apart from the English editions.</p>
      </FixedSection>

      <section className="edition-sources" aria-label="New Testament editions">
        {EDITIONS.map((edition) => (
          <EditionSection key={edition.editionId} edition={edition} profile={profile} />
        ))}
      </section>

      <section className="edition-sources" aria-labelledby="ot-sources-title">
        <h2 id="ot-sources-title">Old Testament English sources</h2>
        <p>
          English comparison reflects translation wording, not independent manuscript witnesses. Septuagint reading and
          interlinear are available through Explore Greek.
        </p>
        {OLD_TESTAMENT_RELEASES.map((release) => (
          <OldTestamentSection key={release.editionId} release={release} profile={profile} />
        ))}
      </section>

      <FixedSection title="About this environment" links={[]}>
        <p>
          Orlenta is a biblical study environment from Calvenor, with a Lutheran/confessional identity. No confessional
          background is needed to begin reading.
        </p>
        <p>
          Scripture text, the editions’ own headings and the publishers’ notes are shown as their sources give them; Calvenor
          commentary and word studies are labelled as such and kept apart from them.
        </p>
      </FixedSection>
      <FixedSection title="Greek word analysis" links={[releaseFileLink(profile, "Analysis sources, rights, checksums and coverage", "analysis", ANALYSIS_RELEASE, "manifest.json")]}>
        <p>Word-level analysis of the Nestle 1904 text: lemma, morphology and Strong’s number for each Greek word.</p>
        {figures && (
          <p className="analysis-figures">
            {formatCount(figures.matchedVerses)} matched verses · {formatCount(figures.tokens)} analysed words
          </p>
        )}
      </FixedSection>
      <FixedSection title="Septuagint study" links={[
        releaseFileLink(profile, "Septuagint mapping provenance and coverage", "analysis", "lxx-research-2026-10-07-v1", "manifest.json"),
        singleFileLink(profile, "Original source notices and attribution", "analysis/lxx-source-notices-2026-10-07-v1.json"),
      ]}>
        <p>The Greek Septuagint mapped to the English Old Testament for the Greek study panel.</p>
      </FixedSection>
      <FixedSection title="Greek definitions and word studies" links={[
        releaseFileLink(profile, "Abbott-Smith sources and coverage", "lexical", "abbott-smith-1922-2026-10-14-v1", "NOTICE.txt"),
        releaseFileLink(profile, "Lexicon and word-link source records and checksums", "lexical", "dodson-2010-v6", "manifest.json"),
      ]}>
        <p>Historical dictionary definitions describe a meaning range; they do not select the sense of a word in a passage.</p>
        {wordStudyDescription && <p>{wordStudyDescription}</p>}
      </FixedSection>
      <PublisherPanel />
      <section className="source-section" aria-label="Project status">
        <h2>Project status</h2>
        <p>Every text and data file is packaged with the program and read without a network connection.</p>
        <p>
          {offline ? `This desktop build is version ${version}. ` : "The desktop program is built from the same releases. "}
          New builds are listed on the <AppLink href="/downloads">Downloads page</AppLink>.
        </p>
      </section>
    </article>
  );
}
