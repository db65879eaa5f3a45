#!/usr/bin/env python3
"""Runs a check of the sources on a file of cases and passes when the check rejects exactly the lines that the file
marks with a comment ending in "rejected", and so fails the run."""
import os
import re
import subprocess
import sys


def main():
    check, cases = sys.argv[1], os.path.abspath(sys.argv[2])
    with open(cases) as file:
        marked = {number for number, line in enumerate(file, 1) if re.search(r"//.*\brejected\s*$", line)}
    run = subprocess.run([check, cases], capture_output=True, text=True)
    reported = {int(found) for found in re.findall(rf"^{re.escape(cases)}:(\d+):", run.stdout, re.M)}
    faults = [f"line {number}: rejected, but not marked" for number in sorted(reported - marked)]
    faults += [f"line {number}: marked, but not rejected" for number in sorted(marked - reported)]
    if marked and run.returncode == 0:
        faults.append("the check passed")
    print(run.stdout, end="")
    print("\n".join(faults))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
