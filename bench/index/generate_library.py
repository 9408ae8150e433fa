#!/usr/bin/env python3
"""Writes a synthetic content tree holding the seven library search collections at the full
release's document and block counts, their paragraphs drawn from a real tree's text.

generate_library.py SAMPLE_TREE OUT_DIR [--seed N]

Paragraphs come from SAMPLE_TREE's Keil & Delitzsch chapters (for the commentaries) and its
encyclopedia articles (for everything else), so the words, languages and lengths are real. Books
and chapters of the commentaries follow data/scripture-tables.json (260 New Testament chapters for
Lenski, 929 Old Testament ones for Keil & Delitzsch). Deterministic for a given seed. The output
is for benchmarks only and is never committed.
"""
import argparse
import glob
import json
import os
import random

# documents, blocks (block 0 of each document is its title)
COUNTS = {
    "greek": (320, 12111),
    "hebrew": (250, 6434),
    "comparisons": (110, 627),
    "lenski": (260, 31990),
    "kd": (929, 30702),
    "isbe": (9348, 66718),
    "lutheran": (2122, 11319),
}
HERE = os.path.dirname(os.path.abspath(__file__))


def paragraph_counts(rng, documents, blocks):
    """Splits the paragraphs (blocks minus titles) over the documents, each at least one."""
    counts = [1] * documents
    for _ in range(blocks - 2 * documents):
        counts[rng.randrange(documents)] += 1
    return counts


def write(out, path, value):
    full = os.path.join(out, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False)


def pools(sample):
    commentary, prose = [], []
    for path in sorted(glob.glob(os.path.join(sample, "commentaries/kd-2026-10-08-v1/chapters/*/*.json"))):
        commentary += json.load(open(path, encoding="utf-8"))["paragraphs"]
    for path in sorted(glob.glob(os.path.join(sample, "library/encyclopedias/*/articles/*/*.json"))):
        prose += json.load(open(path, encoding="utf-8"))["paragraphs"]
    return commentary, prose


def markdown_safe(paragraph):
    # A paragraph that would read as a list, heading or quote gets a word in front.
    return paragraph if paragraph[:1].isalpha() else "Note: " + paragraph


def word_studies(out, rng, key, release, prose):
    documents, blocks = COUNTS[key]
    articles = []
    for i, n in enumerate(paragraph_counts(rng, documents, blocks)):
        slug = f"{key}-study-{i + 1}"
        title = f"Study {i + 1} ({rng.choice(prose).split(' ')[0]})"
        markdown = "<!-- synthetic -->\n" + "\n\n".join(markdown_safe(rng.choice(prose)) for _ in range(n)) + "\n"
        articles.append({"slug": slug})
        article = {"slug": slug, "title": title, "author": "A. Tavelin", "markdown": markdown}
        write(out, f"qv/{release}/articles/{slug}.json", {"schemaVersion": 2, "releaseId": release, "article": article})
    write(out, f"qv/{release}/index.json", {"schemaVersion": 2, "releaseId": release, "articles": articles})


def comparisons(out, rng, prose, books):
    documents, blocks = COUNTS["comparisons"]
    units = []
    nt = [b for b in books if b["testament"] == "NT"]
    for i, n in enumerate(paragraph_counts(rng, documents, blocks)):
        book = rng.choice(nt)
        chapter = rng.randrange(len(book["verses"])) + 1
        ref = f"{book['code']}.{chapter}.1"
        observation = "\n\n".join(rng.choice(prose) for _ in range(n - 1)) if n > 1 else ""
        units.append({
            "id": f"candidate-{i + 1:02d}", "title": f"Unit {i + 1}", "ranges": [{"start": ref, "end": ref}],
            "status": "approved", "author": "R. Reviewer", "byline": "Calvenor",
            "significance": {"sourceObservation": observation, "interpretation": rng.choice(prose)},
        })
    write(out, "editorial/variants.json", {"schemaVersion": 1, "units": units})


def commentary(out, rng, key, release, testament, pool, books):
    chapters = [(b, c + 1) for b in books if b["testament"] == testament for c in range(len(b["verses"]))]
    documents, blocks = COUNTS[key]
    assert len(chapters) == documents
    for (book, chapter), n in zip(chapters, paragraph_counts(rng, documents, blocks)):
        write(out, f"commentaries/{release}/chapters/{book['code']}/{chapter}.json", {
            "schemaVersion": 1, "releaseId": release, "book": book["code"], "chapter": chapter, "name": book["name"],
            "introEnd": 0, "paragraphs": [rng.choice(pool) for _ in range(n)], "sections": [],
        })


def encyclopedia(out, rng, work, prose):
    documents, blocks = COUNTS[work]
    release = "encyclopedias-2026-10-16-v2"
    for i, n in enumerate(paragraph_counts(rng, documents, blocks)):
        if i == 0:
            entry = "front-matter"
        elif work == "isbe":
            entry = f"v{1 + i * 5 // documents}-entry-{i}"
        else:
            entry = f"{'abcdefghijklmnopqrstuvwy'[i % 24]}entry-{i}"
        label = f"Entry {i}"
        write(out, f"library/encyclopedias/{release}/articles/{work}/{entry}.json", {
            "schemaVersion": 1, "releaseId": release, "work": work, "id": entry, "title": label, "label": label,
            "paragraphs": [rng.choice(prose) for _ in range(n)],
        })


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sample")
    parser.add_argument("out")
    parser.add_argument("--seed", type=int, default=18)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    books = json.load(open(os.path.join(HERE, "../../data/scripture-tables.json"), encoding="utf-8"))["books"]
    commentary_pool, prose = pools(args.sample)
    word_studies(args.out, rng, "greek", "qv-studies-2026-11-07-v9", prose)
    word_studies(args.out, rng, "hebrew", "hebrew-studies-2026-11-07-v5", prose)
    comparisons(args.out, rng, prose, books)
    commentary(args.out, rng, "lenski", "lenski-2026-10-08-v1", "NT", commentary_pool, books)
    commentary(args.out, rng, "kd", "kd-2026-10-08-v1", "OT", commentary_pool, books)
    encyclopedia(args.out, rng, "isbe", prose)
    encyclopedia(args.out, rng, "lutheran", prose)


if __name__ == "__main__":
    main()
