"""The faults scripts/mutation-test makes, for a table of source lines: those it must make, and
those it must not (faults that cannot compile, or that change a literal, a comment or a name)."""

import pathlib
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts" / "mutation"))
import faults  # noqa: E402

# name, source, faults it must make (each as the changed lines, joined), faults it must not make
CASES = [
    ("an if with an init-statement keeps it",
     "    if (const int row = Find(); row >= 0) {",
     ["    if (const int row = Find(); !(row >= 0)) {",
      "    if (const int row = Find(); true) {",
      "    if (const int row = Find(); false) {",
      "    if (const int row = Find(); row > 0) {"],
     ["    if (true) {", "    if (!(const int row = Find(); row >= 0)) {"]),
    ("a declaration as the condition becomes an init-statement",
     "    if (auto* dialog = qobject_cast<QDialog*>(widget)) {",
     ["    if (auto* dialog = qobject_cast<QDialog*>(widget); !(dialog)) {",
      "    if (auto* dialog = qobject_cast<QDialog*>(widget); true) {",
      "    if (auto* dialog = qobject_cast<QDialog*>(widget); false) {"],
     ["    if (!(auto* dialog = qobject_cast<QDialog*>(widget))) {", "    if (true) {"]),
    ("a while with a declaration is left whole: a while has no init-statement",
     "    while (QWidget* next = queue.Take(1)) {",
     ["    while (QWidget* next = queue.Take(2)) {"],
     ["    while (QWidget* next = queue.Take(1); !(next)) {",
      "    while (QWidget* next = queue.Take(1); true) {",
      "    while (!(QWidget* next = queue.Take(1))) {", "    while (true) {",
      "    while (false) {"]),
    ("a plain while is negated",
     "    while (index < size) {",
     ["    while (!(index < size)) {", "    while (false) {", "    while (index <= size) {"],
     []),
    ("string literals and comments are left alone",
     '    Say("a < b == 1 || true", 2); // x < 2 && false',
     ['    Say("a < b == 1 || true", 3); // x < 2 && false', "    ;"],
     ['    Say("a <= b == 1 || true", 2); // x < 2 && false',
      '    Say("a < b != 1 || true", 2); // x < 2 && false',
      '    Say("a < b == 1 || false", 2); // x < 2 && false',
      '    Say("a < b == 2 || true", 2); // x < 2 && false',
      '    Say("a < b == 1 || true", 2); // x <= 2 && false',
      '    Say("a < b == 1 || true", 2); // x < 2 && true']),
    ("digits inside names are left alone",
     "    const auto row = Rows192.at(3);",
     ["    const auto row = Rows192.at(4);", "    const auto row = Rows192.at(2);"],
     ["    const auto row = Rows193.at(3);", "    const auto row = Rows191.at(3);"]),
    ("a condition wrapped over several lines is negated whole",
     "    if (event->type() == QEvent::WindowStateChange &&\n"
     "        (windowState() & Qt::WindowMaximized)) {",
     ["    if (!(event->type() == QEvent::WindowStateChange &&\n"
      "        (windowState() & Qt::WindowMaximized))) {",
      "    if (true) {", "    if (false) {",
      "    if (event->type() == QEvent::WindowStateChange) {",
      "    if ((windowState() & Qt::WindowMaximized)) {",
      "    if (event->type() == QEvent::WindowStateChange ||"],
     []),
    ("a statement and a case label are deleted",
     "    switch (kind) {\n"
     "    case Kind::HostNotFound:\n"
     "        count += 1;\n"
     "        Show(kind);\n"
     "    }",
     ["    // case Kind::HostNotFound:", "        ;"],
     []),
    ("the last line of a wrapped call is no statement of its own",
     "    widget->setGeometry(Scaled(left), Scaled(2),\n"
     "                        Scaled(height));",
     ["    widget->setGeometry(Scaled(left), Scaled(3),"],
     ["                        ;"]),
    ("an enumerator becomes another of its kind that the file uses, case sensitivity the other",
     "    Press(Qt::Key_Return, Qt::CaseInsensitive);\n"
     "    Press(Qt::Key_Enter, Qt::AltModifier);",
     ["    Press(Qt::Key_Enter, Qt::CaseInsensitive);",
      "    Press(Qt::Key_Return, Qt::CaseSensitive);"],
     ["    Press(Qt::AltModifier, Qt::CaseInsensitive);",
      "    Press(Qt::Key_Return, Qt::Key_Enter);"]),
    ("two neighbouring arguments are swapped",
     "    const QModelIndex cell = model->index(row, column);",
     ["    const QModelIndex cell = model->index(column, row);"],
     []),
    ("one entry is left out of a list of alternatives",
     "    const auto held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |"
     " Qt::AltModifier);\n"
     "    for (const int size : {16, 24, 32}) {",
     ["    const auto held = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);",
      "    const auto held = event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier);",
      "    const auto held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);",
      "    for (const int size : {24, 32}) {", "    for (const int size : {16, 32}) {",
      "    for (const int size : {16, 24}) {"],
     []),
]


class FaultsTest(unittest.TestCase):
    def test_cases(self):
        for name, source, wanted, unwanted in CASES:
            with self.subTest(name):
                made = {fault.faulty for fault in faults.faults_in_text(source)}
                self.assertTrue(made, "no fault at all")
                for fault in wanted:
                    self.assertIn(fault, made)
                for fault in unwanted:
                    self.assertNotIn(fault, made)

    def test_a_fault_goes_in_and_comes_out_whole(self):
        source = "int f() {\n    if (a &&\n        b) {\n        return 1;\n    }\n}\n"
        for fault in faults.faults_in_text(source):
            with self.subTest(fault.faulty):
                lines = source.split("\n")
                self.assertEqual("\n".join(lines[fault.first - 1:fault.last]), fault.original)
                faulty = faults.apply(source, fault)
                self.assertNotEqual(faulty, source)
                self.assertEqual(faulty.count("\n"),
                                 source.count("\n") - fault.original.count("\n") +
                                 fault.faulty.count("\n"))


class EquivalentsTest(unittest.TestCase):
    def test_code_that_holds_a_bar_is_read_whole(self):
        listed = ("# a comment\n"
                  "ui/window/SubnetWindow.cpp\n"
                  "- const bool held = event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier);\n"
                  "+ const bool held = event->modifiers() & (Qt::ShiftModifier);\n"
                  "= a reason | with a bar\n"
                  "\n"
                  "calc/FieldUtils.cpp\n"
                  "- return a || b;\n"
                  "+ return {};\n"
                  "= another reason\n")
        self.assertEqual(faults.read_equivalents(listed), {
            ("ui/window/SubnetWindow.cpp",
             "const bool held = event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier);",
             "const bool held = event->modifiers() & (Qt::ShiftModifier);"),
            ("calc/FieldUtils.cpp", "return a || b;", "return {};")})

    def test_a_broken_entry_is_refused(self):
        with self.assertRaises(ValueError):
            faults.read_equivalents("calc/FieldUtils.cpp\n- return 0;\n= no faulty line\n")

    def test_every_listed_fault_is_still_made(self):
        listed = faults.read_equivalents((ROOT / "tests" / "mutation-equivalents.txt").read_text())
        made = set()
        for file in {entry[0] for entry in listed}:
            for fault in faults.faults_in_text((ROOT / file).read_text()):
                made.add((file, faults.one_line(fault.original), faults.one_line(fault.faulty)))
        self.assertEqual(listed - made, set())


if __name__ == "__main__":
    unittest.main()
