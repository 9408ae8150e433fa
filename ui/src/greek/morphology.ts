// Nestle morphology codes (Robinson style, e.g. V-2AAI-3S) to English labels.

import { memoizedByText } from "./textMemo";

const PART_OF_SPEECH: Readonly<Record<string, string>> = {
  N: "noun",
  A: "adjective",
  T: "article",
  V: "verb",
  P: "personal pronoun",
  R: "relative pronoun",
  C: "reciprocal pronoun",
  D: "demonstrative pronoun",
  K: "correlative pronoun",
  I: "interrogative pronoun",
  X: "indefinite pronoun",
  Q: "correlative or interrogative pronoun",
  F: "reflexive pronoun",
  S: "possessive pronoun",
  ADV: "adverb",
  CONJ: "conjunction",
  COND: "conditional particle",
  PRT: "particle",
  PREP: "preposition",
  INJ: "interjection",
  ARAM: "Aramaic",
  HEB: "Hebrew",
};

const CASE: Readonly<Record<string, string>> = { N: "nominative", V: "vocative", G: "genitive", D: "dative", A: "accusative" };
const NUMBER: Readonly<Record<string, string>> = { S: "singular", P: "plural" };
const GENDER: Readonly<Record<string, string>> = { M: "masculine", F: "feminine", N: "neuter" };
const PERSON: Readonly<Record<string, string>> = { "1": "1st person", "2": "2nd person", "3": "3rd person" };
const TENSE: Readonly<Record<string, string>> = {
  P: "present",
  I: "imperfect",
  F: "future",
  "2F": "second future",
  A: "aorist",
  "2A": "second aorist",
  R: "perfect",
  "2R": "second perfect",
  L: "pluperfect",
  "2L": "second pluperfect",
  X: "tense not stated",
};
const VOICE: Readonly<Record<string, string>> = {
  A: "active",
  M: "middle",
  P: "passive",
  E: "middle or passive",
  D: "middle deponent",
  O: "passive deponent",
  N: "middle or passive deponent",
  Q: "impersonal active",
  X: "voice not stated",
};
const MOOD: Readonly<Record<string, string>> = {
  I: "indicative",
  S: "subjunctive",
  O: "optative",
  M: "imperative",
  N: "infinitive",
  P: "participle",
  R: "imperative participle",
};
const INDECLINABLE = new Set(["PRI", "LI", "OI", "NUI"]);

const VERB_FEATURES = /^(2?[PIFARLX])([AMPEDONQX])([ISOMNPR])$/;
const PERSON_NUMBER = /^([123])([SP])$/;
const CASE_NUMBER_GENDER = /^([NVGDA])([SP])([MFN])$/;
const NOMINAL_FEATURES = /^([123])?([NVGDA])([SP])([MFN])?$/;

const label = (table: Readonly<Record<string, string>>, key: string | undefined): string =>
  key === undefined ? "" : (table[key] ?? "");

function decode(code: string): string {
  const [partOfSpeech = "", second = "", third = ""] = code.split("-");
  const head = PART_OF_SPEECH[partOfSpeech] ?? "Unrecognized analysis";
  if (INDECLINABLE.has(second)) return `${head} · indeclinable (${code})`;
  const labels = [head];
  if (partOfSpeech === "V") {
    const verb = VERB_FEATURES.exec(second);
    if (!verb) return `verb · additional analysis: ${code}`;
    labels.push(label(TENSE, verb[1]), label(VOICE, verb[2]), label(MOOD, verb[3]));
    const personNumber = PERSON_NUMBER.exec(third);
    const caseNumberGender = CASE_NUMBER_GENDER.exec(third);
    if (personNumber) labels.push(label(PERSON, personNumber[1]), label(NUMBER, personNumber[2]));
    else if (caseNumberGender) {
      labels.push(label(CASE, caseNumberGender[1]), label(NUMBER, caseNumberGender[2]), label(GENDER, caseNumberGender[3]));
    }
  } else {
    const nominal = NOMINAL_FEATURES.exec(second);
    if (nominal) {
      labels.push(label(PERSON, nominal[1]), label(CASE, nominal[2]), label(NUMBER, nominal[3]), label(GENDER, nominal[4]));
    } else if (second !== "") {
      labels.push(`additional analysis: ${code}`);
    }
  }
  return labels.filter((part) => part !== "").join(" · ");
}

/** The English label of a morphology code: its fields joined by " · ". */
export const decodeMorphology: (code: string) => string = memoizedByText(decode);
