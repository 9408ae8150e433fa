#!/usr/bin/env python3
"""Writes a synthetic content tree of the full release's shape.

generate_tree.py OUT_DIR [--scale S] [--seed N]

At scale 1 the tree plus the interface (OUT_DIR/interface) and the generated build manifest give
87,528 table entries with the kinds and family counts of the full release: JSON documents of 200
bytes to 200 KB (log-uniform, text made of JSON records so it compresses like the real data),
gzip-like .bin files, JPEG/PNG images up to 4 MB, fonts, Markdown and plain text. A smaller scale
shrinks every count (at least one file per kind and family). Deterministic for a given seed.
"""
import argparse
import math
import os
import random

# Files per family folder at scale 1 (the interface and the build manifest come on top).
FAMILIES = {
    "corpus": 15918,
    "analysis": 24011,
    "lexical": 20592,
    "commentaries": 1261,
    "connections": 8,
    "gospel-parallels": 1,
    "editorial": 1,
    "library": 25041,
    "qv": 573,
    "visuals": 108,
    "fonts": 6,
    "branding": 3,
}
# Non-JSON kinds at scale 1 and the family that holds them.
OTHER_KINDS = [
    ("bin", 327, "library", (8_000, 400_000)),
    ("jpg", 102, "visuals", (100_000, 4_000_000)),
    ("png", 2, "branding", (5_000, 60_000)),
    ("png", 2, "qv", (5_000, 60_000)),
    ("woff2", 4, "fonts", (20_000, 120_000)),
    ("txt", 1, "fonts", (1_000, 5_000)),
    ("txt", 2, "library", (1_000, 5_000)),
    ("txt", 2, "corpus", (1_000, 5_000)),
    ("md", 2, "lexical", (2_000, 6_000)),
    ("md", 2, "analysis", (2_000, 6_000)),
    ("md", 3, "commentaries", (2_000, 6_000)),
]
BOOKS = ["GEN", "EXO", "PSA", "ISA", "MAT", "MRK", "LUK", "JHN", "ACT", "ROM", "1CO", "REV"]
WORDS = ("in the beginning was word and with god light darkness life grace truth spirit "
         "lord king people land house father son water bread heaven earth day night faith "
         "ἐν ἀρχῇ ἦν ὁ λόγος καὶ πρὸς τὸν θεόν בְּרֵאשִׁית בָּרָא אֱלֹהִים").split()


def scaled(count, scale):
    return max(1, round(count * scale))


def log_uniform(rng, low, high):
    return int(math.exp(rng.uniform(math.log(low), math.log(high))))


def json_pool(rng, size):
    parts = []
    total = 0
    verse = 0
    while total < size:
        verse += 1
        text = " ".join(rng.choice(WORDS) for _ in range(rng.randint(8, 30)))
        part = ('{"reference":"%s.%d.%d","text":"%s","strongs":"G%d","morph":"V-AAI-3S"},'
                % (rng.choice(BOOKS), rng.randint(1, 50), verse, text, rng.randint(1, 5624)))
        parts.append(part)
        total += len(part.encode())
    return "".join(parts).encode()


def json_document(pool, rng, size, release):
    head = ('{"releaseId":"%s","schemaVersion":1,"segments":[' % release).encode()
    body_size = max(0, size - len(head) - 2)
    start = rng.randrange(0, len(pool) - body_size) if body_size < len(pool) else 0
    return head + pool[start:start + body_size] + b"]}"


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    pool = json_pool(rng, 1_000_000)
    content = os.path.join(args.out, "content")
    other_by_family = {}
    for kind, count, family, sizes in OTHER_KINDS:
        other_by_family[family] = other_by_family.get(family, 0) + scaled(count, args.scale)

    files = 0
    total = 0
    for family, count in FAMILIES.items():
        release = "%s-synthetic-2026-12-01-v1" % family
        n_json = max(1, scaled(count, args.scale) - other_by_family.get(family, 0))
        for i in range(n_json):
            book = BOOKS[i % len(BOOKS)]
            path = os.path.join(content, family, release, book, "%d.json" % (i // len(BOOKS) + 1))
            data = json_document(pool, rng, log_uniform(rng, 200, 200_000), release)
            write(path, data)
            files += 1
            total += len(data)
    for kind, count, family, (low, high) in OTHER_KINDS:
        release = "%s-synthetic-2026-12-01-v1" % family
        for i in range(scaled(count, args.scale)):
            size = log_uniform(rng, low, high)
            if kind in ("md", "txt"):
                data = json_pool(rng, size)[:size]
            else:
                data = rng.randbytes(size)
            write(os.path.join(content, family, release, "assets", "%s-%d.%s" % (kind, i, kind)), data)
            files += 1
            total += size

    interface = os.path.join(args.out, "interface")
    write(os.path.join(interface, "index.html"), b"<!doctype html><title>Orlenta</title>\n")
    write(os.path.join(interface, "assets", "index-synthetic.js"), json_pool(rng, 400_000))
    write(os.path.join(interface, "assets", "search.worker-synthetic.js"), json_pool(rng, 40_000))
    write(os.path.join(interface, "assets", "index-synthetic.css"), json_pool(rng, 60_000))
    print("synthetic tree: %d content files, %.1f MB, scale %g" % (files, total / 1e6, args.scale))


if __name__ == "__main__":
    main()
