#!/usr/bin/env python3
"""Reads the application manifest back from Windows programs and checks what players' Windows
takes from it: the Windows versions (10 and 11), per-monitor v2 DPI awareness (what Qt sets),
UTF-8 as the process code page, long-path awareness and the common controls version 6.

Usage: check_manifest.py PROGRAM.exe...  Prints each setting as read; exits 1 on any miss."""
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
SETTINGS_2019 = "{http://schemas.microsoft.com/SMI/2019/WindowsSettings}"
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def read_manifest(program):
    """The manifest resource (type 24, name 1, the one Windows reads at process start)."""
    result = subprocess.run(["wrestool", "-x", "--raw", "-t", "24", "-n", "1", program],
                            capture_output=True, check=False)
    if result.returncode != 0 or not result.stdout:
        return None
    return result.stdout


def check(program):
    problems = []
    data = read_manifest(program)
    if data is None:
        return [f"{program}: no application manifest (resource 24/1)"]
    root = ElementTree.fromstring(data)
    settings = root.find(f"{ASM_V3}application/{ASM_V3}windowsSettings")

    def setting(namespace, name):
        element = settings.find(namespace + name) if settings is not None else None
        return element.text.strip() if element is not None and element.text else None

    systems = [e.get("Id") for e in root.iter(f"{COMPATIBILITY}supportedOS")]
    print(f"{program}: supportedOS {' '.join(systems) or '(none)'}")
    if WINDOWS_10_AND_11 not in systems:
        problems.append(f"{program}: Windows 10 and 11 are not named as supported")
    checks = [
        ("dpiAwareness", setting(SETTINGS_2016, "dpiAwareness"),
         lambda v: v is not None and v.replace(" ", "").split(",")[0] == "PerMonitorV2"),
        ("dpiAware", setting(SETTINGS_2005, "dpiAware"), lambda v: v == "true/pm"),
        ("activeCodePage", setting(SETTINGS_2019, "activeCodePage"), lambda v: v == "UTF-8"),
        ("longPathAware", setting(SETTINGS_2016, "longPathAware"), lambda v: v == "true"),
    ]
    for name, value, wanted in checks:
        print(f"{program}: {name} {value}")
        if not wanted(value):
            problems.append(f"{program}: {name} is {value!r}")
    controls = [
        identity.get("version")
        for identity in root.iter(f"{ASM_V1}assemblyIdentity")
        if identity.get("name") == "Microsoft.Windows.Common-Controls"
    ]
    print(f"{program}: Common-Controls {' '.join(filter(None, controls)) or '(none)'}")
    if "6.0.0.0" not in controls:
        problems.append(f"{program}: the common controls version 6 is not asked for")
    return problems


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    problems = [p for program in sys.argv[1:] for p in check(program)]
    for problem in problems:
        print("FAIL:", problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
