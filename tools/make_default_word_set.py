#!/usr/bin/env python3
"""Build data/default_word_set.txt, the word set the application ships with.

Input (Debian bookworm packages, every one at version 2020.12.07-2; checked with
dpkg-query before anything is read):
  wamerican-large  /usr/share/dict/american-english-large   the candidate words
  wamerican        /usr/share/dict/american-english         cross-check of the size classes
  scowl            /usr/share/dict/scowl/<list>.<size>      the size class of each word

The Debian word lists are cut from the upstream size-graded lists; the names of
the lists that make up wamerican-large are in
/usr/share/doc/wamerican-large/wamerican-large.scowl-word-lists-used. We read
exactly those lists from the scowl package, assert that together they give
wamerican-large and that the ones of size 50 or less give wamerican, and use a
word's smallest size class (10 = most common ... 70) as its commonness.

Candidates: each word lower-cased, kept if it is plain a-z and sorts no later
than "zygote"; case duplicates merge and keep the best class. Dropped: one-letter
words other than "a" and "i", "podcast", and every me?t word but meat, meet and
melt. Kept whatever the tables do: the words in REQUIRED, plus "today'll", which
no package holds (the lists' contractions are all excluded).

Rank of a word = (step, kind), the best over the lists it is in:
  step: index of the size in 10, 20, 35, 40, 50, 55, 60, 70; variant_1 spellings
        one step later, variant_2 two; roman numerals after everything else.
  kind: 0 plain words, 1 names and other capitalised words, 2 abbreviations
        and hacker jargon.

Meeting both tables at once is a transportation problem: how many words to take
from each (first letter, length) cell so that the row sums are the letter table
and the column sums the length table. It is solved as a min-cost flow,
source -> letter -> length -> sink, with one arc per (cell, rank) whose capacity
is the number of candidates there and whose cost is BASE ** rank_index. BASE is
larger than the number of words, so the flow first minimises how many words of
the worst rank are taken, then the next worst, and so on: nothing obscure is
taken where a more common word would fit both tables. Each cell is then filled
with its best-ranked words; inside one rank the cut follows a SHA-256 of the word,
which is stable and does not favour the start of the alphabet.

Every property of the file is asserted before it is written. Same package
versions, same bytes.

Usage: python3 tools/make_default_word_set.py [--output PATH]
"""

import argparse
import hashlib
import heapq
import os
import re
import subprocess
import sys
from collections import Counter

PACKAGES = {"wamerican": "2020.12.07-2", "wamerican-large": "2020.12.07-2", "scowl": "2020.12.07-2"}
LARGE_LIST = "/usr/share/dict/american-english-large"
MEDIUM_LIST = "/usr/share/dict/american-english"
LISTS_USED = "/usr/share/doc/wamerican-large/wamerican-large.scowl-word-lists-used"
SCOWL_DIR = "/usr/share/dict/scowl"

LENGTH_TABLE = {
    1: 2, 2: 132, 3: 753, 4: 2503, 5: 4485, 6: 6585, 7: 7994, 8: 7660, 9: 6543,
    10: 4849, 11: 3182, 12: 1942, 13: 1145, 14: 536, 15: 245, 16: 82, 17: 47,
    18: 23, 19: 3, 20: 2, 21: 2, 22: 1, 28: 1,
}
LETTER_TABLE = dict(zip("abcdefghijklmnopqrstuvwxyz", [
    3721, 3306, 4817, 2920, 2141, 1993, 1519, 1719, 2138, 447, 426, 1531, 2495,
    887, 1036, 3671, 252, 2821, 5464, 2365, 832, 741, 1244, 10, 148, 73,
]))
TOTAL = 48717
WORD_BYTES = 386171
FILE_BYTES = 434887

LAST = "zygote"
APOSTROPHE_WORD = "today'll"
REQUIRED = ["a", "i", "today", APOSTROPHE_WORD, "todd", "meat", "meet", "melt", "zebra",
            LAST, "antidisestablishmentarianism", "aaron", "boston", "nasa"]
FORBIDDEN = ["podcast"]
ONE_LETTER = {"a", "i"}
ME_T = {"meat", "meet", "melt"}

SIZES = [10, 20, 35, 40, 50, 55, 60, 70]
ROMAN_STEP = len(SIZES) + 2  # after the worst variant_2 step
BASE = 10 ** 6  # > TOTAL, so the costs compare rank counts lexicographically

PLAIN = re.compile(r"[a-z]+\Z")


def check_packages():
    for name, version in PACKAGES.items():
        got = subprocess.run(["dpkg-query", "-W", "-f=${Version}", name],
                             capture_output=True, text=True).stdout.strip()
        if got != version:
            sys.exit(f"need {name} {version}, found {got or 'nothing'}")


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f]


def rank_of(list_name, size):
    kind_of_list, _, _ = list_name.rpartition(".")
    origin, _, kind = kind_of_list.partition("-")
    if kind_of_list == "special-roman-numerals":
        return (ROMAN_STEP, 2)
    step = SIZES.index(size)
    if origin == "variant_1":
        step += 1
    elif origin == "variant_2":
        step += 2
    if kind in ("words", "contractions"):
        return (step, 0)
    if kind in ("upper", "proper-names"):
        return (step, 1)
    return (step, 2)  # abbreviations, hacker jargon


def load_candidates():
    """Return {lower-cased word: best rank} over wamerican-large."""
    used = [line.strip() for line in read_lines(LISTS_USED) if line.startswith("  ")]
    assert used, "no list names in " + LISTS_USED
    every, upto50, best = set(), set(), {}
    for name in used:
        size = int(name.rpartition(".")[2])
        words = read_lines(os.path.join(SCOWL_DIR, name))
        every.update(words)
        if size <= 50:
            upto50.update(words)
        rank = rank_of(name, size)
        for word in words:
            low = word.lower()
            if PLAIN.match(low) and low <= LAST and rank < best.get(low, (99, 9)):
                best[low] = rank
    assert every == set(read_lines(LARGE_LIST)), "scowl lists do not rebuild wamerican-large"
    assert upto50 == set(read_lines(MEDIUM_LIST)), "scowl lists up to 50 do not rebuild wamerican"

    for word in list(best):
        me_t = len(word) == 4 and word.startswith("me") and word[3] == "t"
        if (len(word) == 1 and word not in ONE_LETTER) or word in FORBIDDEN or (
                me_t and word not in ME_T):
            del best[word]
    return best


def cell_of(word):
    return word[0], len(word)


class MinCostFlow:
    """Successive shortest paths with Dijkstra on reduced costs (all costs >= 0)."""

    def __init__(self, n):
        self.graph = [[] for _ in range(n)]

    def add(self, u, v, cap, cost):
        self.graph[u].append([v, cap, cost, len(self.graph[v])])
        self.graph[v].append([u, 0, -cost, len(self.graph[u]) - 1])
        return self.graph[u][-1]

    def run(self, s, t, want):
        n = len(self.graph)
        potential = [0] * n
        flow = 0
        while flow < want:
            dist = [None] * n
            prev = [None] * n
            dist[s] = 0
            heap = [(0, s)]
            while heap:
                d, u = heapq.heappop(heap)
                if d != dist[u]:
                    continue
                for i, (v, cap, cost, _) in enumerate(self.graph[u]):
                    if cap <= 0:
                        continue
                    nd = d + cost + potential[u] - potential[v]
                    if dist[v] is None or nd < dist[v]:
                        dist[v] = nd
                        prev[v] = (u, i)
                        heapq.heappush(heap, (nd, v))
            if dist[t] is None:
                break
            for v in range(n):
                if dist[v] is not None:
                    potential[v] += dist[v]
            push, v = want - flow, t
            while v != s:
                u, i = prev[v]
                push = min(push, self.graph[u][i][1])
                v = u
            v = t
            while v != s:
                u, i = prev[v]
                edge = self.graph[u][i]
                edge[1] -= push
                self.graph[v][edge[3]][1] += push
                v = u
            flow += push
        return flow


def allocate(pool, letters_left, lengths_left):
    """How many words of each (cell, rank) to take; returns {(letter, length, rank): n}."""
    ranks = sorted({rank for rank in pool.values()})
    rank_index = {rank: i for i, rank in enumerate(ranks)}
    groups = Counter((word[0], len(word), rank) for word, rank in pool.items())

    letters = sorted(letters_left)
    lengths = sorted(lengths_left)
    source, sink = 0, 1 + len(letters) + len(lengths)
    letter_node = {c: 1 + i for i, c in enumerate(letters)}
    length_node = {n: 1 + len(letters) + i for i, n in enumerate(lengths)}
    net = MinCostFlow(sink + 1)
    for c in letters:
        net.add(source, letter_node[c], letters_left[c], 0)
    for n in lengths:
        net.add(length_node[n], sink, lengths_left[n], 0)
    arcs = {}
    for (c, n, rank), count in sorted(groups.items()):
        if c in letter_node and n in length_node:
            arcs[(c, n, rank)] = (net.add(letter_node[c], length_node[n], count,
                                          BASE ** rank_index[rank]), count)
    want = sum(letters_left.values())
    got = net.run(source, sink, want)
    assert got == want, f"the packages cannot meet both tables: {got} of {want} words"
    return {key: count - arc[1] for key, (arc, count) in arcs.items() if count - arc[1]}


def tie_break(word):
    return hashlib.sha256(word.encode("ascii")).digest()


def choose():
    best = load_candidates()
    forced = set(REQUIRED)
    missing = forced - best.keys() - {APOSTROPHE_WORD}
    assert not missing, f"required words not in the packages: {sorted(missing)}"

    letters_left = dict(LETTER_TABLE)
    lengths_left = {n: LENGTH_TABLE.get(n, 0) for n in range(1, max(map(len, best)) + 1)}
    for word in forced:
        letters_left[word[0]] -= 1
        lengths_left[len(word)] -= 1
    pool = {w: r for w, r in best.items() if w not in forced}

    taken = allocate(pool, letters_left, lengths_left)
    by_group = {}
    for word, rank in pool.items():
        by_group.setdefault((word[0], len(word), rank), []).append(word)
    chosen = set(forced)
    for key, count in taken.items():
        chosen.update(sorted(by_group[key], key=tie_break)[:count])
    words = sorted(chosen, key=lambda w: w.encode("ascii"))
    return words, best


def verify(words, data):
    assert len(words) == TOTAL
    assert len(data) == FILE_BYTES
    assert sum(map(len, words)) == WORD_BYTES
    assert data.count(b"\r") == TOTAL - 1 and b"\n" not in data and not data.endswith(b"\r")
    assert data.split(b"\r") == [w.encode("ascii") for w in words]
    assert data.count(b"'") == 1
    for w in words:
        assert PLAIN.match(w) or w == APOSTROPHE_WORD, w
    raw = [w.encode("ascii") for w in words]
    assert all(a < b for a, b in zip(raw, raw[1:])), "not strictly ascending"
    assert words[0] == "a" and words[-1] == LAST
    assert {w for w in words if len(w) == 1} == ONE_LETTER
    lengths = Counter(map(len, words))
    assert dict(lengths) == LENGTH_TABLE, lengths
    assert dict(Counter(w[0] for w in words)) == LETTER_TABLE
    present = set(words)
    assert all(w in present for w in REQUIRED)
    assert not any(w in present for w in FORBIDDEN)
    assert {w for w in words if len(w) == 4 and w[:2] == "me" and w[3] == "t"} == ME_T


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default=os.path.join(here, "..", "data", "default_word_set.txt"))
    args = parser.parse_args()

    check_packages()
    words, best = choose()
    data = b"\r".join(w.encode("ascii") for w in words)
    verify(words, data)
    with open(args.output, "wb") as f:
        f.write(data)

    steps = Counter(best[w][0] for w in words if w in best)
    names = [str(s) for s in SIZES] + ["70+1", "70+2", "roman"]
    print(f"wrote {len(data)} bytes, {len(words)} words to {os.path.normpath(args.output)}")
    print("by size class:", ", ".join(f"{names[s]}: {n}" for s, n in sorted(steps.items())))
    print("sha256:", hashlib.sha256(data).hexdigest())


if __name__ == "__main__":
    main()
