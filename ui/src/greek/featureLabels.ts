// Space-separated Septuagint feature words (e.g. "masc nom sg") to English labels.

const FEATURE_WORDS: Readonly<Record<string, string>> = {
  fem: "feminine",
  masc: "masculine",
  neut: "neuter",
  nom: "nominative",
  acc: "accusative",
  gen: "genitive",
  dat: "dative",
  voc: "vocative",
  sg: "singular",
  pl: "plural",
  aor: "aorist",
  imperf: "imperfect",
  perf: "perfect",
  plup: "pluperfect",
  fut: "future",
  pres: "present",
  ind: "indicative",
  subj: "subjunctive",
  opt: "optative",
  imperat: "imperative",
  act: "active",
  mid: "middle",
  pass: "passive",
  inf: "infinitive",
  part: "participle",
  "1st": "first person",
  "2nd": "second person",
  "3rd": "third person",
};

/** Labels of the feature words joined by " · "; words outside the table are kept as written. */
export function featureLabels(features: string | null | undefined): string {
  const words = (features ?? "").split(/\s+/).filter((word) => word !== "");
  if (words.length === 0) return "Unspecified";
  return words.map((word) => (Object.hasOwn(FEATURE_WORDS, word) ? FEATURE_WORDS[word] : word)).join(" · ");
}
