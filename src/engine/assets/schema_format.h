#pragma once

#include "engine/core/json.h"
#include "engine/core/record.h"

/// The schema file, which a program writes and the content build reads.
namespace engine::SchemaFormat {

struct Type {
  /// A ValueKind. An optional is written as its element.
  int kind = 0;
  /// Of a record, an enumeration, or the class that a reference or an asset field wants.
  std::string name;
  /// Of a list or a map.
  Shared<Type> element;
  RECORD_FIELDS(kind, name, element)

  ValueKind Kind() const { return static_cast<ValueKind>(kind); }
};

struct Field {
  std::string name;
  Type type;
  bool required = false;
  RECORD_FIELDS(name, type, required)
};

struct Operation {
  std::string name;
  std::optional<Type> parameter;
  RECORD_FIELDS(name, parameter)
};

struct ComponentClass {
  /// Itself, and its bases and interfaces at any depth.
  std::vector<std::string> classes;
  std::vector<Field> fields;
  std::vector<Operation> actions;
  bool abstract = false;
  RECORD_FIELDS(classes, fields, actions, abstract)
};

struct Decoder {
  std::string type;
  /// The class that it makes, and that one's bases.
  std::vector<std::string> classes;
  std::optional<Type> record;
  RECORD_FIELDS(type, classes, record)
};

struct Document {
  std::map<std::string, ComponentClass> components;
  std::map<std::string, std::vector<Field>> records;
  std::map<std::string, std::vector<std::string>> enumerations;
  std::vector<Decoder> decoders;
  /// The tables of records that the program reads from the content, by name.
  std::map<std::string, Type> tables;
  RECORD_FIELDS(components, records, enumerations, decoders, tables)
};

}  // namespace engine::SchemaFormat
