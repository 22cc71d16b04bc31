#!/usr/bin/env python3
"""Writes the seed corpus of the box-opening fuzz target.

Files: the reference frames one by one and together, a several-key box cut at every byte of
its last frames, the same box with one byte flipped in each of its frames, and frames that are
intact but undecodable. Files named found_* are inputs kept from fuzzing runs (minimised with
libFuzzer's -merge=1) and are left alone. Run from anywhere; the corpus goes to tests/platform/boxstore/corpus.
"""
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "tests", "platform", "boxstore", "corpus")


def frame_raw(body: bytes) -> bytes:
    head = struct.pack("<I", len(body) + 8) + body
    return head + struct.pack("<I", zlib.crc32(head) & 0xFFFFFFFF)


def text_key(key: str) -> bytes:
    k = key.encode()
    return bytes([1, len(k)]) + k


def frame(key: str, tag: int, payload: bytes = b"") -> bytes:
    return frame_raw(text_key(key) + bytes([tag]) + payload)


def dbl(v: float) -> bytes:
    return struct.pack("<d", v)


REFERENCE = {
    "theme_mode_dark": frame("themeMode", 182, dbl(2.0)),
    "use_sub_themes_true": frame("useSubThemes", 3, b"\x01"),
    "default_radius_12": frame("defaultRadius", 2, dbl(12.0)),
    "tap_target_size_null": frame("tapTargetSize", 0),
    "custom_primary_light": frame("customPrimaryLight", 183, dbl(4278208641.0)),
    "scheme_index_40": frame("schemeIndex", 1, dbl(40.0)),
    "delete_theme_mode": frame_raw(text_key("themeMode")),
}


def main() -> int:
    os.makedirs(OUT, exist_ok=True)
    for name in os.listdir(OUT):
        if not name.startswith("found_"):  # inputs kept from fuzzing runs stay
            os.remove(os.path.join(OUT, name))

    def write(name: str, data: bytes) -> None:
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)

    for name, data in REFERENCE.items():
        write("ref_" + name, data)
    write("ref_all", b"".join(REFERENCE.values()))
    write("empty", b"")

    box_frames = [
        frame("themeMode", 182, dbl(1.0)),
        frame("schemeIndex", 1, dbl(12.0)),
        frame("drawerSchemeColor", 190, dbl(45.0)),
        frame("visualDensity", 200, dbl(5.0)),
        frame("themeMode", 182, dbl(3.0)),
        frame("appBarElevation", 2, dbl(0.5)),
        frame("customPrimaryLight", 183, dbl(4278208641.0)),
    ]
    box = b"".join(box_frames)
    last_start = len(box) - len(box_frames[-1]) - len(box_frames[-2])
    for cut in range(last_start, len(box)):
        write("cut_%03d" % cut, box[:cut])

    offset = 0
    for i, f in enumerate(box_frames):
        for pos in (0, 4, 6, len(f) - 9, len(f) - 1):
            b = bytearray(box)
            b[offset + pos] ^= 0x20
            write("flip_f%d_b%02d" % (i, pos), bytes(b))
        offset += len(f)

    bad = {
        "kind2": frame_raw(b"\x02\x01k\x03\x01"),
        "tag195": frame("k", 195, dbl(0)),
        "tag211": frame("k", 211, dbl(0)),
        "nan_int": frame("k", 1, dbl(float("nan"))),
        "inf_adapter": frame("k", 182, dbl(float("inf"))),
        "huge_int": frame("k", 1, dbl(1e300)),
        "value_past_crc": frame_raw(text_key("k") + b"\x02\x00\x00"),
        "int_key": frame_raw(b"\x00\x07\x00\x00\x00\x03\x01"),
        "text_value": frame("k", 4, struct.pack("<I", 3) + b"abc"),
        "padding": frame("k", 3, b"\x01\xaa\xbb"),
    }
    for name, data in bad.items():
        write("odd_" + name, box_frames[0] + data + box_frames[1])
    return 0


if __name__ == "__main__":
    sys.exit(main())
