#!/usr/bin/env python3
"""Writes docs/CONTROLS.md: every control of the workbench's windows, from the
form descriptions in resources/forms/, with its caption, its page and the
source file that defines each of its event handlers.

With --check it also reads docs/FEATURES.md, which names controls as
"caption" (`Name`, "page"), or (`Name`, hidden, outside the pages) for a
control of the main window outside its pages, or (`Name`, the map window),
and fails on a mention the forms do not bear out.

Usage:
  tools/make_controls_table.py [--root DIR]          write the table
  tools/make_controls_table.py [--root DIR] --check  exit 1 when the committed
                                                     table is not what the forms
                                                     and sources give now

Labels are left out (they only name the fields beside them); pages are the
table's sections rather than rows of their own.
"""

import argparse
import os
import re
import sys

FORMS = (("Unit1.dfm", "The main window"), ("Unit3.dfm", "The map window"))
OUTPUT = os.path.join("docs", "CONTROLS.md")
FEATURES = os.path.join("docs", "FEATURES.md")
OUTSIDE_PAGES = "hidden, outside the pages"
MAP_WINDOW = "the map window"
MENTION = re.compile(r'"([^"]+)" \(`(\w+)`, ("[^"]+"|%s|%s)\)' % (OUTSIDE_PAGES, MAP_WINDOW))
LEFT_OUT = {"TLabel", "TTabSheet"}
# Words for the classes in the table, so that a reader need not know the class library.
KINDS = {
    "TButton": "button",
    "TCheckBox": "check box",
    "TCheckListBox": "check list",
    "TComboBox": "combo box",
    "TEdit": "edit",
    "TExtStringGrid": "grid",
    "TImage": "image",
    "TMemo": "memo",
    "TOpenDialog": "file dialog",
    "TPageControl": "pages",
    "TPanel": "panel",
    "TRadioButton": "radio button",
    "TStatusBar": "status bar",
}

OBJECT_LINE = re.compile(r"^(object|inherited|inline)\s+(\w+)\s*:\s*(\w+)")
PROPERTY_LINE = re.compile(r"^([\w.]+)\s*=\s*(.*)$")
STRING_PART = re.compile(r"'((?:[^']|'')*)'|#(\d+)")
HANDLER_DEFINITION = re.compile(r"^[\w:<>*&\s]*?\b(T\w+)::(\w+)\s*\(", re.MULTILINE)


class Control:
    def __init__(self, name, class_name, line):
        self.name = name
        self.class_name = class_name
        self.line = line
        self.props = {}
        self.children = []


def decode_string(text):
    """The text of a string value: quoted runs ('' is one quote) and #N
    character codes, joined by adjacency or by '+'."""
    out = []
    rest = text.strip()
    while rest:
        if rest.startswith("+"):
            rest = rest[1:].lstrip()
            continue
        match = STRING_PART.match(rest)
        if not match:
            raise ValueError("not a string value: " + text)
        if match.group(1) is not None:
            out.append(match.group(1).replace("''", "'"))
        else:
            out.append(chr(int(match.group(2))))
        rest = rest[match.end():].lstrip()
    return "".join(out)


def skip_block(lines, at, opener):
    """The index after a multi-line value that opened with `opener` on line at - 1."""
    closer = {"(": ")", "{": "}"}.get(opener)
    if closer:
        while at < len(lines) and not lines[at].rstrip().endswith(closer):
            at += 1
        return at + 1
    depth = 1  # a collection: item … end, closed by '>' (possibly as "end>")
    while at < len(lines) and depth:
        stripped = lines[at].strip()
        if stripped.endswith("= <"):
            depth += 1
        elif stripped.endswith(">") and not stripped.endswith("<>"):
            depth -= 1
        at += 1
    return at


def parse_form(path):
    """The root object of a form description, with its nested objects."""
    with open(path, encoding="utf-8") as handle:
        lines = handle.read().splitlines()
    stack = []
    root = None
    at = 0
    while at < len(lines):
        stripped = lines[at].strip()
        at += 1
        object_match = OBJECT_LINE.match(stripped)
        if object_match:
            control = Control(object_match.group(2), object_match.group(3), at)
            if stack:
                stack[-1].children.append(control)
            else:
                root = control
            stack.append(control)
            continue
        if stripped == "end":
            stack.pop()
            continue
        property_match = PROPERTY_LINE.match(stripped)
        if not property_match or not stack:
            continue
        name, value = property_match.groups()
        if value in ("(", "{", "<"):
            at = skip_block(lines, at, value)
            continue
        while (value == "" or value.endswith("+")) and at < len(lines):
            value += lines[at].strip()
            at += 1
        stack[-1].props[name] = value
    if root is None or stack:
        raise ValueError(path + ": objects are not closed")
    return root


def handler_files(root):
    """(class, handler) -> the app source file that defines it, relative to root."""
    found = {}
    app = os.path.join(root, "app")
    for folder, _, names in sorted(os.walk(app)):
        for name in sorted(names):
            if not name.endswith(".cpp"):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as handle:
                text = handle.read()
            for match in HANDLER_DEFINITION.finditer(text):
                found.setdefault((match.group(1), match.group(2)), os.path.relpath(path, root))
    return found


def cell(text):
    """Text made safe for a table cell."""
    for char in "\\|*`":
        text = text.replace(char, "\\" + char)
    return text.replace("<", "&lt;")


def caption_of(control):
    """The control's caption; for a field without one, the text it starts with."""
    caption = decode_string(control.props.get("Caption", "''"))
    if caption:
        return '"' + cell(caption) + '"'
    text = decode_string(control.props.get("Text", "''"))
    return 'text "' + cell(text) + '"' if text else ""


def events_of(control, form_class, definitions):
    """The control's events, each with its handler and the file defining it."""
    parts = []
    for name, value in control.props.items():
        if not name.startswith("On") or not re.fullmatch(r"\w+", value):
            continue
        where = definitions.get((form_class, value))
        if where is None:
            raise ValueError("%s.%s = %s: no definition of %s::%s under app/" %
                             (control.name, name, value, form_class, value))
        parts.append("%s `%s` in %s" % (name, value, where))
    return "<br>".join(parts)


def row(control, kind, form_class, definitions):
    return "| `%s` | %s | %s | %s |" % (control.name, kind, caption_of(control),
                                       events_of(control, form_class, definitions))


def page_rows(controls, form_class, definitions):
    """Rows of the controls and of those they hold, down to (not into) pages."""
    rows = []
    for control in controls:
        if control.class_name not in LEFT_OUT:
            kind = KINDS.get(control.class_name, control.class_name)
            if control.props.get("Visible") == "False":
                kind += " (hidden)"
            rows.append(row(control, kind, form_class, definitions))
        if control.class_name != "TTabSheet":
            rows.extend(page_rows(control.children, form_class, definitions))
    return rows


def sections(root, definitions):
    """(heading, rows) for the window itself and for each page in form order."""
    pages = []

    def collect(control):
        for child in control.children:
            if child.class_name == "TTabSheet":
                pages.append(child)
            else:
                collect(child)

    collect(root)
    window = [row(root, "window", root.class_name, definitions)]
    heading = "the window and the controls outside its pages" if pages else "the window and its controls"
    result = [(heading, window + page_rows(root.children, root.class_name, definitions))]
    for page in pages:
        hidden = " (tab hidden)" if page.props.get("TabVisible") == "False" else ""
        heading = "page %s%s" % (caption_of(page), hidden)
        result.append((heading, page_rows(page.children, root.class_name, definitions)))
    return result


def placed_controls(root_dir):
    """(where, name) -> caption of every control, where being a page caption in quotes,
    OUTSIDE_PAGES or MAP_WINDOW as FEATURES.md writes them."""
    placed = {}

    def walk(control, where):
        for child in control.children:
            if child.class_name == "TTabSheet":
                walk(child, '"%s"' % decode_string(child.props.get("Caption", "''")))
                continue
            placed[(where, child.name)] = decode_string(child.props.get("Caption", "''"))
            walk(child, where)

    walk(parse_form(os.path.join(root_dir, "resources", "forms", FORMS[0][0])), OUTSIDE_PAGES)
    walk(parse_form(os.path.join(root_dir, "resources", "forms", FORMS[1][0])), MAP_WINDOW)
    return placed


def mention_errors(root_dir):
    """What FEATURES.md says of a control's caption and page that the forms do not."""
    path = os.path.join(root_dir, FEATURES)
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as handle:
        text = " ".join(handle.read().split())
    placed = placed_controls(root_dir)
    errors = []
    for match in MENTION.finditer(text):
        caption, name, where = match.groups()
        if placed.get((where, name)) != caption:
            errors.append("%s: %s is not a control captioned \"%s\" on %s" % (FEATURES, name, caption, where))
    return errors


def render(root_dir):
    definitions = handler_files(root_dir)
    out = [
        "# Controls of the workbench's windows",
        "",
        "Every control of the workbench's windows with its caption, its page and the file that",
        "defines each of its event handlers (where the control's logic starts; the handler calls",
        "the tool's own function, named in the file). Labels are left out.",
        "",
        "Generated by `tools/make_controls_table.py` from `resources/forms/`: do not edit by hand.",
        "After changing a form or moving a handler, run `python3 tools/make_controls_table.py`;",
        "the test `ControlsTableIsCurrent` fails while this file is out of date.",
    ]
    for form, title in FORMS:
        root = parse_form(os.path.join(root_dir, "resources", "forms", form))
        out += ["", "## %s: `%s` of `%s` (class `%s`)" % (title, root.name, form, root.class_name)]
        for heading, rows in sections(root, definitions):
            if not rows:
                continue
            out += ["", "### " + heading[0].upper() + heading[1:], "",
                    "| control | kind | caption | events and the files defining them |",
                    "|---|---|---|---|"]
            out += rows
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    root = os.path.normpath(args.root)
    text = render(root)
    target = os.path.join(root, OUTPUT)
    if args.check:
        try:
            with open(target, encoding="utf-8") as handle:
                current = handle.read()
        except FileNotFoundError:
            current = None
        errors = mention_errors(root)
        if current != text:
            errors.insert(0, "%s is out of date: run python3 tools/make_controls_table.py" % OUTPUT)
        for error in errors:
            sys.stderr.write(error + "\n")
        return 1 if errors else 0
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as handle:
        handle.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
