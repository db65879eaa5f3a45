#!/usr/bin/env python3
"""Runs a check of the sources on files of cases and passes when the check rejects exactly the lines that the files
mark with a comment ending in "rejected", and so fails the run. Arguments that begin with "--" go to the check as they
are, before the files."""
import os
import re
import subprocess
import sys


def main():
    check, arguments = sys.argv[1], sys.argv[2:]
    options = [argument for argument in arguments if argument.startswith("--")]
    files = [os.path.abspath(argument) for argument in arguments if not argument.startswith("--")]
    marked = set()
    for cases in files:
        with open(cases) as file:
            marked |= {(cases, number) for number, line in enumerate(file, 1) if re.search(r"//.*\brejected\s*$", line)}
    run = subprocess.run([check, *options, *files], capture_output=True, text=True)
    reported = {(cases, int(found)) for cases in files
                for found in re.findall(rf"^{re.escape(cases)}:(\d+):", run.stdout, re.M)}
    faults = [f"{cases}:{number}: rejected, but not marked" for cases, number in sorted(reported - marked)]
    faults += [f"{cases}:{number}: marked, but not rejected" for cases, number in sorted(marked - reported)]
    if marked and run.returncode == 0:
        faults.append("the check passed")
    print(run.stdout, end="")
    print("\n".join(faults))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
