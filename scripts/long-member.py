#!/usr/bin/env python3
"""Writes a member file with n points: the given member with its points spread evenly along it,
the forces of each taken in turn from the file's own points."""
import json
import sys


def main():
    source, count = sys.argv[1], int(sys.argv[2])
    with open(source, encoding="utf-8") as f:
        member = json.load(f)
    base = member["points"]
    points = []
    for i in range(count):
        point = dict(base[i % len(base)])
        point["position"] = i / (count - 1) if count > 1 else 0.0
        points.append(point)
    member["points"] = points
    json.dump(member, sys.stdout, separators=(",", ":"))


if __name__ == "__main__":
    main()
