// Where a link inside a Hebrew study leads: its own page's anchors stay, the publisher's other
// Hebrew study pages open in the library, secure web links open outside, anything else is a
// plain link without a target.
import { hebrewStudyAddress } from "../../library/libraryRoute";
import { PUBLISHER_WEBSITE } from "../../shell/publisher";

export type StudyLink =
  | { readonly kind: "anchor"; readonly href: string }
  | { readonly kind: "study"; readonly href: string }
  | { readonly kind: "outside"; readonly href: string }
  | { readonly kind: "plain"; readonly href: string };

const STUDY_PATH = /^\/hebrew\/([^/]+)\/$/;

function decodedSlug(segment: string | undefined): string | undefined {
  if (segment === undefined) return undefined;
  try {
    return decodeURIComponent(segment);
  } catch {
    return undefined;
  }
}

export function studyLink(href: string, articleUrl: string, listQuery: string): StudyLink {
  if (href === "" || href.startsWith("#")) return { kind: "anchor", href };
  let target: URL;
  try {
    target = new URL(href, articleUrl === "" ? undefined : articleUrl);
  } catch {
    return { kind: "plain", href };
  }
  const slug = decodedSlug(STUDY_PATH.exec(target.pathname)?.[1]);
  if (target.origin === new URL(PUBLISHER_WEBSITE).origin && slug !== undefined) {
    return { kind: "study", href: hebrewStudyAddress(listQuery, slug) };
  }
  return { kind: target.protocol === "https:" ? "outside" : "plain", href: target.href };
}

/** The host name the closing link names, or the address itself when it is not one. */
export function websiteHost(url: string): string {
  try {
    return new URL(url).host;
  } catch {
    return url;
  }
}
