/* The code that runs once, as the program starts, to register every component, record and master table: one
   function or more for each of them, which would otherwise lie beside the rest of their classes' code, across the
   whole program, and bring nearly all of it into memory with them. Kept together, they touch only their own pages.
   The patterns are mangled names; a new kind of self-registration adds those of its functions. */
SECTIONS {
  .text.registration : {
    *(.text._ZN*8DescribeERN6engine13ComponentTypeE)
    *(.text._ZN*19StaticComponentTypeEv)
    *(.text._ZN6engine13ComponentType8RegisterI*)
    *(.text._ZN6engine13ComponentType8AddFieldI*)
    *(.text._ZN6engine13ComponentType9AddActionI*)
    *(.text._ZN6engine13ComponentType13AddInnerField*)
    *(.text._ZZN6engine12RecordTypeOfI*)
    *(.text._ZN6tunora20RegisterMasterTablesI*)
  }
} INSERT BEFORE .text;
