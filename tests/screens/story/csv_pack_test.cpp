/*
 * Checks the story's table reader, the lookups on a loaded table, and the codes that name a single
 * cell. Text is split into rows of named cells by csvPack, host.LoadExternalCsv registers such a
 * table under a name, and csvFunc finds a cell in it from a code. A table that cannot be read
 * throws from csvPack::Load, whereas a failed lookup gives a null or empty result and logs an
 * error. TakeErrors hands over the errors logged so far, so the tests call it after each group of
 * lookups.
 */
#include "screens/story/script/csv_pack.h"
#include "screens/story/script/external_data.h"
#include "tests/screens/story/script_fixture.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CsvPackTest : public ScriptTest {
 protected:
  // Flattens a row to text such as "id=1|text=Hello", so that field names, values and their order
  // are compared at once.
  static std::vector<std::string> Values(const csvPack& pack) {
    std::vector<std::string> values;
    for (const csvRow& row : pack.csvRows) {
      std::string line;
      for (const csvCell& cell : row.csvCellList) line += (line.empty() ? "" : "|") + cell.fieldName + "=" + cell.value;
      values.push_back(line);
    }
    return values;
  }
};

TEST_F(CsvPackTest, TablesThatRead) {
  // A comma ends any field but the last, and a line feed ends the last one. A line feed met
  // earlier is therefore part of the value: the blank line before "2,B" makes that id "\n2", while
  // in a table of one column it is a row with an empty cell. A leading byte order mark is dropped,
  // but carriage returns and quotes stay, even in a field name.
  const struct {
    const char* data;
    std::vector<std::string> rows;
  } cases[] = {
      {"id,text\n", {}},
      {"id,text\n1,Hello\n2,Bye\n", {"id=1|text=Hello", "id=2|text=Bye"}},
      {"\xEF\xBB\xBFid,text\r\n1,Hi\r\n", {"id=1|text\r=Hi\r"}},
      {"id,text,voice\n1,two\nlines,v\n", {"id=1|text=two\nlines|voice=v"}},
      {"text\n\nA\n", {"text=", "text=A"}},
      {"id,text\n1,A\n\n2,B\n", {"id=1|text=A", "id=\n2|text=B"}},
      {"id,text\n1,\xE3\x81\x82\xE3\x81\x84\n", {"id=1|text=\xE3\x81\x82\xE3\x81\x84"}},
      {"id,text\n1,\"quoted\"\n", {"id=1|text=\"quoted\""}},
  };
  for (const auto& test : cases) {
    EXPECT_THAT(Values(csvPack::Load(std::string_view(test.data))), testing::ElementsAreArray(test.rows)) << test.data;
  }
}

TEST_F(CsvPackTest, TablesThatFail) {
  // The header and the last row both need their closing line feed, a comma in the last field is
  // one too many, and a row with too few fields runs into the end of the data.
  const char* const cases[] = {
      "", "id,text", "id,text\n1,Hello", "id,text\n1,Hello, world\n", "id,text\n1\n",
  };
  for (const char* data : cases) {
    EXPECT_THROW(
        {
          try {
            // The message is checked in the inner handler and the error thrown on, so that
            // EXPECT_THROW can still see its type.
            csvPack::Load(std::string_view(data));
          } catch (const CsvPackError& error) {
            EXPECT_THAT(error.what(), HasSubstr("[csvPack] error during load from csv: "));
            throw;
          }
        },
        CsvPackError)
        << data;
  }
}

TEST_F(CsvPackTest, LookupsLogWhatTheyCannotFind) {
  csvPack pack = csvPack::Load(std::string_view("id,text\n1,A\n2,B\n1,C\n"));
  EXPECT_EQ(pack.GetRows("id", "1").size(), 2u);
  EXPECT_THAT(pack.GetRows("id", "3"), IsEmpty());
  // Rows are counted from 0, so index 1 is the row "2,B". Index 3 is just past the end, and its
  // error names the last valid index, 2.
  EXPECT_EQ(pack.GetRow(1)->csvCellList[1].value, "B");
  EXPECT_EQ(pack.GetRow(3), nullptr);
  EXPECT_EQ(pack.GetRow(0)->GetCell("voice"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no row with fieldName:id,value:3"),
                                        HasSubstr("index is out of range:3/2"), HasSubstr("no field named voice")));
  EXPECT_EQ(pack.ToString(), "[csvPack] numRows: 3\nid,\ttext\n---------------------------------\n1, A\n2, B\n1, C\n");
  // An unloaded pack may still be asked: ToString has a text of its own for it and logs nothing,
  // while GetRows logs that there are no rows.
  csvPack::Unload(&pack);
  EXPECT_EQ(pack.ToString(), "[csvPack] ToString: (Empty)");
  EXPECT_THAT(pack.GetRows("id", "1"), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[csvPack] no row in this csvPack!")));
}

TEST_F(CsvPackTest, CsvCodes) {
  // A code reads table@field::value@use. Repeated @ signs count as one, and what follows the
  // fourth part is ignored. The two colons must occur exactly once.
  const struct {
    const char* code;
    bool valid;
    const char* table;
    const char* field;
    const char* value;
    const char* use;
  } cases[] = {
      {"t@id::7@text", true, "t", "id", "7", "text"},
      {"t@@id::7@@text@more", true, "t", "id", "7", "text"},
      {"t@id::7", false, "", "", "", ""},
      {"t@id:7@text", false, "", "", "", ""},
      {"t@id::7::8@text", false, "", "", "", ""},
  };
  for (const auto& test : cases) {
    // Fresh for each code, so an invalid one must leave all four empty.
    std::string table, field, value, use;
    // With the last argument false an invalid code is not logged, which the empty error list at
    // the end confirms.
    EXPECT_EQ(csvFunc::ParseCode(test.code, table, field, value, use, false), test.valid) << test.code;
    EXPECT_EQ(table, test.table);
    EXPECT_EQ(field, test.field);
    EXPECT_EQ(value, test.value);
    EXPECT_EQ(use, test.use);
  }
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(CsvPackTest, CellsOfARegisteredSpeechTable) {
  // The table is registered under its file name without folder and extension, here C_text.
  host.LoadExternalCsv("id,name,text\n1,Rin,Hello\n2,Aoi,Bye\n2,Aoi,Again\n", "C/C_text.csv");
  const csvCell* cell = csvFunc::GetCellFromCode("C_text@id::1@text");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->value, "Hello");
  // Two rows have the id 2; the first of them is taken.
  EXPECT_EQ(csvFunc::GetCellFromCode("C_text@id::2@text")->value, "Bye");
  EXPECT_THAT(TakeErrors(), IsEmpty());

  EXPECT_EQ(csvFunc::GetCellFromCode("C_text@id::1"), nullptr);
  EXPECT_EQ(csvFunc::GetCellFromCode("D_text@id::1@text"), nullptr);
  EXPECT_EQ(csvFunc::GetCellFromCode("C_text@id::9@text"), nullptr);
  // The malformed code logs one error. The other two lookups log two each: first the cause, then
  // that no cell was found.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("csv code is invalid!! C_text@id::1"),
                                        HasSubstr("CSV ExternalData Not registered! (D_text)"),
                                        HasSubstr("No Cell found with the fieldname=text"),
                                        HasSubstr("no row with fieldName:id,value:9"),
                                        HasSubstr("No Cell found with the fieldname=text")));
}

TEST_F(CsvPackTest, ATableThatDoesNotReadRegistersNothing) {
  // The comma in the text makes this row unreadable. The host turns that into a logged error
  // instead of letting the exception out.
  host.LoadExternalCsv("id,text\n1,Hello, world\n", "C/C_text.csv");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("C/C_text.csv not loaded")));
  EXPECT_TRUE(host.ExternalDataMap().empty());
}

}  // namespace
}  // namespace tunora
