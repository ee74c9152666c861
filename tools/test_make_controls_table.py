#!/usr/bin/env python3
"""Tests of the controls table writer on a small form and source tree made in a
temporary folder: string syntax, values spanning lines, pages, handlers."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_controls_table as table  # noqa: E402

MAIN_FORM = """object Form1: TForm1
  Caption = 'Main'
  OnCreate = FormCreate
  object Pages: TPageControl
    object Sheet1: TTabSheet
      Caption = 'First page'
      object Title: TLabel
        Caption = 'a label'
      end
      object Box: TPanel
        Caption = ''
        object Go: TButton
          Caption = 'caf'#233' '#39'n'#39' ''tea'''
          OnClick = GoClick
        end
      end
      object Names: TComboBox
        Items.Strings = (
          'end'
          'object X: TButton')
        Text = 'a|b'
      end
    end
    object Sheet2: TTabSheet
      Caption = 'Second'
      TabVisible = False
      object Long: TButton
        Caption =
          'first half, ' +
          'second half'
        OnClick = GoClick
        OnEnter = LongEnter
      end
    end
  end
  object Bar: TStatusBar
    Panels = <
      item
        Width = 10
      end
      item
        Width = 20
      end>
  end
  object Picture: TImage
    Picture.Data = {
      0A0B
      end0C}
    Visible = False
    OnClick = PictureClick
  end
end
"""

MAP_FORM = """object Form3: TForm3
  Caption = 'Map'
  object Draw: TButton
    Caption = 'DRAW'
    OnClick = DrawClick
  end
end
"""

SOURCES = {
    "app/Unit1.cpp": "void TForm1::FormCreate(rtl::TObject*)\n{\n}\nvoid TForm1::PictureClick(rtl::TObject*) {}\n",
    "app/shell/Unit1Tools.cpp": ("void TForm1::GoClick(rtl::TObject* Sender)\n{\n    Bind(\"GoClick\", &TForm1::GoClick);\n}\n"
                                 "void TForm1::LongEnter(rtl::TObject*) {}\n"),
    "app/Unit3.cpp": "void TForm3::DrawClick(rtl::TObject*) {}\n",
}

EXPECTED_MAIN = [
    "| `Form1` | window | \"Main\" | OnCreate `FormCreate` in app/Unit1.cpp |",
    "| `Pages` | pages |  |  |",
    "| `Bar` | status bar |  |  |",
    "| `Picture` | image (hidden) |  | OnClick `PictureClick` in app/Unit1.cpp |",
    "### Page \"First page\"",
    "| `Box` | panel |  |  |",
    "| `Go` | button | \"café 'n' 'tea'\" | OnClick `GoClick` in app/shell/Unit1Tools.cpp |",
    "| `Names` | combo box | text \"a\\|b\" |  |",
    "### Page \"Second\" (tab hidden)",
    "| `Long` | button | \"first half, second half\" | OnClick `GoClick` in app/shell/Unit1Tools.cpp"
    "<br>OnEnter `LongEnter` in app/shell/Unit1Tools.cpp |",
    "## The map window: `Form3` of `Unit3.dfm` (class `TForm3`)",
    "| `Draw` | button | \"DRAW\" | OnClick `DrawClick` in app/Unit3.cpp |",
]


class ControlsTableTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        self.write("resources/forms/Unit1.dfm", MAIN_FORM)
        self.write("resources/forms/Unit3.dfm", MAP_FORM)
        for path, text in SOURCES.items():
            self.write(path, text)

    def tearDown(self):
        self.folder.cleanup()

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as handle:
            handle.write(text)

    def run_tool(self, *args):
        tool = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make_controls_table.py")
        return subprocess.run([sys.executable, tool, "--root", self.root, *args], capture_output=True, text=True)

    def test_rows_come_in_form_order_with_decoded_captions_and_handler_files(self):
        lines = table.render(self.root).splitlines()
        # Each expected line is present, in this order, and labels are left out.
        at = 0
        for expected in EXPECTED_MAIN:
            self.assertIn(expected, lines[at:], "missing or out of order: " + expected)
            at = lines.index(expected, at) + 1
        self.assertFalse([line for line in lines if "Title" in line or "a label" in line])
        # Values spanning lines (lists, collections, pictures) add no controls of their own.
        self.assertEqual(sum(1 for line in lines if line.startswith("| `")), 10)

    def test_check_passes_on_a_fresh_table_and_fails_on_a_stale_or_missing_one(self):
        self.assertEqual(self.run_tool("--check").returncode, 1)
        self.assertEqual(self.run_tool().returncode, 0)
        self.assertEqual(self.run_tool("--check").returncode, 0)
        # Moving a handler to another file makes the committed table stale.
        self.write("app/Unit3.cpp", "\n")
        self.write("app/MapTools.cpp", "void TForm3::DrawClick(rtl::TObject*) {}\n")
        result = self.run_tool("--check")
        self.assertEqual(result.returncode, 1)
        self.assertIn("docs/CONTROLS.md is out of date", result.stderr)

    def test_check_holds_the_feature_list_to_the_forms_captions_and_pages(self):
        self.assertEqual(self.run_tool().returncode, 0)
        self.write("docs/FEATURES.md", "- \"first half,\n  second half\" (`Long`, \"Second\") and \"DRAW\" (`Draw`,\n"
                                       "  the map window); \"MAIN\" (`Form1`) is no mention.\n")
        self.assertEqual(self.run_tool("--check").returncode, 0)
        wrong = {
            "caption": "\"GO\" (`Go`, \"First page\")",
            "page": "\"first half, second half\" (`Long`, \"First page\")",
            "window": "\"DRAW\" (`Draw`, hidden, outside the pages)",
            "name": "\"DRAW\" (`Drawing`, the map window)",
        }
        for what, mention in wrong.items():
            self.write("docs/FEATURES.md", "- " + mention + "\n")
            result = self.run_tool("--check")
            self.assertEqual(result.returncode, 1, what)
            self.assertIn("docs/FEATURES.md: ", result.stderr, what)
            self.assertNotIn("out of date", result.stderr, what)

    def test_a_handler_without_a_definition_is_an_error_naming_it(self):
        self.write("app/Unit3.cpp", "\n")
        with self.assertRaises(ValueError) as raised:
            table.render(self.root)
        self.assertIn("Draw.OnClick = DrawClick", str(raised.exception))

    def test_an_unclosed_object_is_an_error(self):
        self.write("resources/forms/Unit3.dfm", MAP_FORM.rsplit("end", 1)[0])
        with self.assertRaises(ValueError):
            table.render(self.root)


if __name__ == "__main__":
    unittest.main()
