#!/usr/bin/python3
"""Makes the .xls fixtures of the workbook tests with the office suite's converter.

Run by hand where the suite is installed (soffice on the path); the made files are committed,
since the test machines do not have it. Each workbook is written as .xlsx with openpyxl and
converted to .xls (the converter calculates the formulas and stores their results).

  long-text.xls   sheet "Long": A1 "Text:" and the 40,000-character text of long_text(True),
                  which the converter stores cut to 32,767 UTF-16 units, in several records
                  (an emoji split over the first two); A2 "merged",
                  A3 "after merge", B1 12.5
  plain-long.xls  sheet "Plain": A1 the 9,000-character text of long_text(False), A2 "after"
  values.xls      sheets "Numbers", "Formulas" (the active one), "Empty"; see make_values
  claimed-range.xls  values.xls's sheet "Numbers" whose dimensions claim 65,536 rows by 256
                  columns (made from values.xls by patching the record)
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

import openpyxl

HERE = os.path.dirname(os.path.abspath(__file__))


def long_text(with_emoji, count):
    """Numbered pieces, so that a cut or a misplaced piece shows where it happened."""
    piece = "{:05d}\U0001F600\u0151 " if with_emoji else "{:05d}\u0151ab "
    return "".join(piece.format(i) for i in range(count))


def convert(wb, name):
    tmp = tempfile.mkdtemp()
    src = os.path.join(tmp, os.path.splitext(name)[0] + ".xlsx")
    wb.save(src)
    subprocess.run(["soffice", "--headless", "--convert-to", "xls:MS Excel 97", "--outdir", tmp, src],
                   check=True, stdout=subprocess.DEVNULL)
    shutil.copy(os.path.join(tmp, name), os.path.join(HERE, name))
    shutil.rmtree(tmp)


def make_long():
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Long"
    # 8 characters (9 UTF-16 units) a piece: 40,000 characters. The five-character prefix puts
    # the first record boundary inside the text between the two halves of an emoji.
    ws["A1"] = "Text:" + long_text(True, 5000)
    ws["A2"] = "merged"
    ws["A3"] = "after merge"
    ws["B1"] = 12.5
    convert(wb, "long-text.xls")

    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Plain"
    ws["A1"] = long_text(False, 1000)  # 9,000
    ws["A2"] = "after"
    convert(wb, "plain-long.xls")


def make_values():
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Numbers"
    # A row of numbers side by side (stored together), whole, fractional, negative and large.
    for col, v in enumerate([1, 2, 3, 0.25, -17, 1234567, 3.14159, 1e20], start=1):
        ws.cell(row=1, column=col, value=v)
    ws["A2"] = "caf\u00e9"
    ws["B2"] = True
    ws["C2"] = False
    ws["D3"] = 0.1
    f = wb.create_sheet("Formulas")
    f["A1"] = "=1+2"
    f["B1"] = '="ab"&"cd"'
    f["C1"] = "=1<2"
    f["D1"] = "=1>2"
    f["E1"] = '=""'
    f["F1"] = "=1/0"
    f["A2"] = "=SUM(Numbers!A1:C1)/4"
    f["B2"] = "after"
    wb.create_sheet("Empty")
    wb.active = 1
    convert(wb, "values.xls")


def patch_dimensions(src, dst):
    """Every DIMENSIONS record of the file (id 0x0200, 14 bytes) claims rows 0 to 65,536 and
    columns 0 to 256."""
    data = bytearray(open(src, "rb").read())
    found = 0
    pos = data.find(b"\x00\x02\x0e\x00")
    while pos >= 0:
        struct.pack_into("<IIHHH", data, pos + 4, 0, 65536, 0, 256, 0)
        found += 1
        pos = data.find(b"\x00\x02\x0e\x00", pos + 18)
    if not found:
        sys.exit("no dimensions record in " + src)
    open(dst, "wb").write(data)


if __name__ == "__main__":
    if "--long" in sys.argv:
        make_long()
        sys.exit(0)
    make_long()
    make_values()
    patch_dimensions(os.path.join(HERE, "values.xls"), os.path.join(HERE, "claimed-range.xls"))
