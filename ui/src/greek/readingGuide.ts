// The reading guide of a Strong's dictionary entry, taken from the attributes of its source XML.
import { decodeEntities } from "./entities";

export interface ReadingGuide {
  readonly transliteration: string | null;
  readonly pronunciation: string | null;
}

/** The raw value of an attribute of one start tag, or null when the tag does not carry it. */
function attribute(tag: string, name: string): string | null {
  const match = new RegExp(`\\s${name}\\s*=\\s*(?:"([^"]*)"|'([^']*)')`).exec(tag);
  return match ? (match[1] ?? match[2] ?? "") : null;
}

function startTags(xml: string, element: string): string[] {
  return xml.match(new RegExp(`<${element}(?=[\\s/>])[^>]*>`, "g")) ?? [];
}

const guideValue = (raw: string | null | undefined): string | null => {
  const value = raw == null ? "" : decodeEntities(raw);
  return value === "" ? null : value;
};

/**
 * `transliteration`: the translit attribute of the first greek element carrying one;
 * `pronunciation`: the strongs attribute of the first pronunciation element.
 */
export function readingGuide(originalXml: string): ReadingGuide {
  const translit = startTags(originalXml, "greek")
    .map((tag) => attribute(tag, "translit"))
    .find((value) => value !== null);
  const [pronunciationTag] = startTags(originalXml, "pronunciation");
  return {
    transliteration: guideValue(translit),
    pronunciation: guideValue(pronunciationTag === undefined ? null : attribute(pronunciationTag, "strongs")),
  };
}
