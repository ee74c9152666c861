// Tests of the grid's database loads on SQLite files made by python's sqlite3 module: quoted table names, BLOBs, the row count, and all-or-nothing loads.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "platform/rtl/Exceptions.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/TempDir.h"

namespace {

class ExtGridDatabaseTest : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        GridInAppTest::SetUp();
        if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "python3 is missing: no database files to read";
        Grid->SetFixedCols(0);
        Grid->SetFixedRows(1);
    }
    // Runs a python3 script with the database's path as `db`; returns what it prints.
    std::string Python(const std::string& script)
    {
        const std::string file = Dir.File("make.py");
        std::ofstream(file) << "import sqlite3\ndb = '" << Db << "'\n" << script;
        std::string out;
        FILE* p = popen(("/usr/bin/python3 '" + file + "' 2>&1").c_str(), "r");
        char buf[4096];
        while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        pclose(p);
        return out;
    }
    std::vector<std::string> Row(int ARow)
    {
        std::vector<std::string> texts;
        for (int c = 0; c < Grid->ColCount(); ++c) texts.push_back(Grid->Cells(c, ARow));
        return texts;
    }
    std::string State()
    {
        std::string s = std::to_string(Grid->ColCount()) + "x" + std::to_string(Grid->RowCount());
        for (int r = 0; r < Grid->RowCount(); ++r)
            for (const std::string& t : Row(r)) s += "|" + t;
        return s;
    }
    testsupport::TempDir Dir;
    std::string Db = Dir.File("tables.db");
};

using Texts = std::vector<std::string>;

// A table named with blanks, a reserved word or a quote loads by its name; a name that would
// add to the query names no table and changes nothing.
TEST_F(ExtGridDatabaseTest, TableNamesAreQuotedAsIdentifiers)
{
    ASSERT_EQ(Python("c = sqlite3.connect(db)\n"
                     "for name in ['my table', 'order', 'we\"ird', 'plain']:\n"
                     "    q = '\"' + name.replace('\"', '\"\"') + '\"'\n"
                     "    c.execute('CREATE TABLE ' + q + '(a TEXT)')\n"
                     "    c.execute('INSERT INTO ' + q + ' VALUES(?)', (name,))\n"
                     "c.commit()\n"),
              "");
    for (const std::string name : {"my table", "order", "we\"ird", "plain"}) {
        Grid->LoadFromMDBTable(Db, name);
        EXPECT_EQ(Row(1), Texts{name});
    }
    const std::string before = State();
    for (const std::string name : {"plain WHERE 0", "plain; DROP TABLE plain", "x\" UNION SELECT 'y"}) {
        try {
            Grid->LoadFromMDBTable(Db, name);
            ADD_FAILURE() << name << " loaded";
        } catch (const rtl::Exception& e) {
            EXPECT_NE(e.Message().find("no such table"), std::string::npos) << e.Message();
        }
        EXPECT_EQ(State(), before) << name;
    }
}

// A BLOB is no text: small ones show as hex digits, larger ones by their size; text in the
// code page (no valid UTF-8) is read as the code page.
TEST_F(ExtGridDatabaseTest, BlobsShowAsHexOrTheirSizeAndCodePageTextIsDecoded)
{
    ASSERT_EQ(Python("c = sqlite3.connect(db)\n"
                     "c.execute('CREATE TABLE t(b BLOB, t TEXT)')\n"
                     "c.execute('INSERT INTO t VALUES(?, ?)', (b'\\x00\\xff\\x10', 'ő漢'))\n"
                     "c.execute('INSERT INTO t VALUES(?, CAST(? AS TEXT))', (bytes(1000), b'\\xf5\\xfb'))\n"
                     "c.execute('INSERT INTO t VALUES(?, NULL)', (b'',))\n"
                     "c.commit()\n"),
              "");
    Grid->LoadFromMDBTable(Db, "t");
    EXPECT_EQ(Row(0), (Texts{"b", "t"}));
    EXPECT_EQ(Row(1), (Texts{"0x00FF10", "ő漢"}));
    EXPECT_EQ(Row(2), (Texts{"(BLOB, 1000 bytes)", "őű"}));
    EXPECT_EQ(Row(3), (Texts{"", ""}));
}

// The grid ends with the rows read: no row of an earlier, longer load stays below them; a
// query without records leaves one empty row.
TEST_F(ExtGridDatabaseTest, TheGridEndsWithTheRowsRead)
{
    ASSERT_EQ(Python("c = sqlite3.connect(db)\n"
                     "c.execute('CREATE TABLE t(n INTEGER, s TEXT)')\n"
                     "c.executemany('INSERT INTO t VALUES(?, ?)', [(i, 'r%d' % i) for i in range(1, 11)])\n"
                     "c.commit()\n"),
              "");
    Grid->LoadFromMDBTable(Db, "t");
    EXPECT_EQ(Grid->RowCount(), 11);
    Grid->LoadFromMDBSQL(Db, "SELECT * FROM t WHERE n <= 2 ORDER BY n DESC");
    EXPECT_EQ(Grid->RowCount(), 3);
    EXPECT_EQ(Row(1), (Texts{"2", "r2"}));
    EXPECT_EQ(Row(2), (Texts{"1", "r1"}));
    Grid->LoadFromMDBSQL(Db, "SELECT * FROM t WHERE n > 100");
    EXPECT_EQ(Grid->RowCount(), 2);
    EXPECT_EQ(Row(0), (Texts{"n", "s"}));
    EXPECT_EQ(Row(1), (Texts{"", ""}));
}

// A damaged last page ends the query part way: the load raises and the grid keeps every cell
// and count it had, none of the records before the damage.
TEST_F(ExtGridDatabaseTest, ADamagedLastPageLeavesTheGridAsItWas)
{
    ASSERT_EQ(Python("c = sqlite3.connect(db)\n"
                     "c.execute('PRAGMA page_size = 1024')\n"
                     "c.execute('CREATE TABLE t(n INTEGER, s TEXT)')\n"
                     "c.executemany('INSERT INTO t VALUES(?, ?)', [(i, 'x' * 100) for i in range(3000)])\n"
                     "c.commit()\n"
                     "c.close()\n"
                     "f = open(db, 'r+b')\n"
                     "f.seek(-1024, 2)\n"
                     "f.write(b'\\xff' * 1024)\n"
                     "f.close()\n"),
              "");
    Grid->SetColCount(2);
    Grid->SetRowCount(3);
    Grid->SetCells(0, 1, "kept");
    const std::string before = State();
    try {
        Grid->LoadFromMDBTable(Db, "t");
        ADD_FAILURE() << "a damaged file loaded";
    } catch (const rtl::Exception& e) {
        EXPECT_NE(e.Message().find(Db), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("malformed"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(State(), before);
}

}  // namespace
