// La tabella delle funzioni del riquadro «Il codice» (web/funzioni.mjs): dalle
// informazioni di debug, come le scrive llvm-dwarfdump, e dalla mappa dei simboli
// alle voci che la pagina mostra. Uso: node --test funzioni_test.mjs

import assert from "node:assert/strict";
import test from "node:test";

import { leggiRighe, leggiSimboli, leggiVoci, funzioniDefinite, rigaDiChiusura, semplificato,
  tabella } from "../../web/funzioni.mjs";

test("i nomi dei modelli tengono le classi e le lambda, non i tipi dei numeri", () => {
  const casi = [
    ["formaNellIntervallo<Quadrato, long double>", "formaNellIntervallo<Quadrato>"],
    ["areaNullaVera<Triangolo, long double, long double, long double>", "areaNullaVera<Triangolo>"],
    ["leggiForma<(lambda at ../app/forme.cpp:79:56)>", "leggiForma<lambda>"],
    ["leggiERicalcola<Rombo, (lambda at /sorgenti/shapes/rombo.h:30:32)>", "leggiERicalcola<Rombo, lambda>"],
    ["prova<unsigned long, bool>", "prova"],
    ["calcolaArea", "calcolaArea"],
    ["operator()", "operator()"],
  ];
  for (const [nome, atteso] of casi) {
    assert.equal(semplificato(nome), atteso, nome);
  }
});

test("la mappa dei simboli: i caratteri scritti con \\xx e i suffissi del collegamento", () => {
  const simboli = leggiSimboli("0:entrataAllaPagina\n12:_ZN8Quadrato11calcolaAreaEv\n" +
    "13:foo\\28int\\29\n14:_ZN12_GLOBAL__N_15primaEv.llvm.4242\n15:_Z1fv.2\n");
  assert.deepEqual([...simboli], [["0", "entrataAllaPagina"], ["12", "_ZN8Quadrato11calcolaAreaEv"],
    ["13", "foo(int)"], ["14", "_ZN12_GLOBAL__N_15primaEv"], ["15", "_Z1fv"]]);
});

test("la riga che chiude una funzione, dopo un return e con le graffe nei testi", () => {
  const sorgente = [
    "int f(int x) {",                       // 1
    "    if (x > 0) {",                     // 2
    "        return 1;",                    // 3
    "    }",                                // 4
    "    const char* s = \"}{\"; // }",     // 5
    "    return '{' == s[0];",              // 6
    "}",                                    // 7
    "void g() { h(); }",                    // 8
    "    const auto l = leggi([] {",        // 9
    "        return 2;",                    // 10
    "    });",                              // 11
    "    Forma() = default;",               // 12
  ];
  assert.equal(rigaDiChiusura(sorgente, 1, 6), 7, "la graffa dopo il return");
  assert.equal(rigaDiChiusura(sorgente, 1, 7), 7);
  assert.equal(rigaDiChiusura(sorgente, 8, 8), 8, "una funzione su una riga");
  assert.equal(rigaDiChiusura(sorgente, 9, 10), 11, "una lambda");
  assert.equal(rigaDiChiusura(sorgente, 12, 12), 12, "senza corpo");
});

// Un'unità di compilazione piccola, come la scrive llvm-dwarfdump: Forma, Quadrato
// che ne deriva con un campo inizializzato accanto a sé, il costruttore e
// calcolaArea definiti nella classe, un aiuto di shapes/, una schermata di app/ con
// una lambda, e una funzione di un file che la pagina non mostra.
const informazioni = `
0x0000000b: DW_TAG_compile_unit
              DW_AT_name\t("../app/forme.cpp")
              DW_AT_comp_dir\t("/sorgenti/build")

0x00000020:   DW_TAG_class_type
                DW_AT_name\t("Forma")
                DW_AT_decl_file\t("/sorgenti/shapes/forma.h")

0x00000030:   DW_TAG_class_type
                DW_AT_name\t("Quadrato")
                DW_AT_decl_file\t("/sorgenti/shapes/quadrato.h")
                DW_AT_decl_line\t(2)

0x00000038:     DW_TAG_inheritance
                  DW_AT_type\t(0x00000020 "Forma")

0x0000003c:     DW_TAG_member
                  DW_AT_name\t("lato")
                  DW_AT_decl_line\t(9)

0x00000040:     DW_TAG_subprogram
                  DW_AT_name\t("Quadrato")
                  DW_AT_decl_file\t("/sorgenti/shapes/quadrato.h")
                  DW_AT_decl_line\t(3)
                  DW_AT_declaration\t(true)

0x00000050:     DW_TAG_subprogram
                  DW_AT_linkage_name\t("_ZN8Quadrato11calcolaAreaEv")
                  DW_AT_name\t("calcolaArea")
                  DW_AT_decl_file\t("/sorgenti/shapes/quadrato.h")
                  DW_AT_decl_line\t(6)
                  DW_AT_virtuality\t(DW_VIRTUALITY_virtual)
                  DW_AT_declaration\t(true)

0x00000060:     NULL

0x00000070:   DW_TAG_subprogram
                DW_AT_low_pc\t(0x00000100)
                DW_AT_high_pc\t(0x00000140)
                DW_AT_linkage_name\t("_ZN8QuadratoC2Ee")
                DW_AT_specification\t(0x00000040 "Quadrato")

0x00000080:   DW_TAG_subprogram
                DW_AT_low_pc\t(0x00000140)
                DW_AT_high_pc\t(0x00000150)
                DW_AT_specification\t(0x00000050 "_ZN8Quadrato11calcolaAreaEv")

0x00000090:   DW_TAG_subprogram
                DW_AT_low_pc\t(0x00000150)
                DW_AT_high_pc\t(0x00000160)
                DW_AT_linkage_name\t("_Z11leggiMisuraNSt3__217basic_string_viewIcNS_11char_traitsIcEEEE")
                DW_AT_name\t("leggiMisura")
                DW_AT_decl_file\t("/sorgenti/shapes/misure.h")
                DW_AT_decl_line\t(2)

0x000000a0:   DW_TAG_subprogram
                DW_AT_low_pc\t(0x00000160)
                DW_AT_high_pc\t(0x00000170)
                DW_AT_linkage_name\t("_Z15calcolaQuadratoP5Forma")
                DW_AT_name\t("calcolaQuadrato")
                DW_AT_decl_file\t("/sorgenti/build/../app/forme.cpp")
                DW_AT_decl_line\t(2)

0x000000b0:     DW_TAG_class_type
                  DW_AT_decl_file\t("/sorgenti/build/../app/forme.cpp")

0x000000b8:       DW_TAG_subprogram
                    DW_AT_name\t("operator()")
                    DW_AT_decl_file\t("/sorgenti/build/../app/forme.cpp")
                    DW_AT_decl_line\t(3)
                    DW_AT_declaration\t(true)

0x000000c0:       NULL

0x000000c4:     NULL

0x000000d0:   DW_TAG_subprogram
                DW_AT_low_pc\t(0x00000170)
                DW_AT_high_pc\t(0x00000180)
                DW_AT_linkage_name\t("_ZZ15calcolaQuadratoP5FormaENK3$_0clEv")
                DW_AT_specification\t(0x000000b8 "operator()")

0x000000e0:   DW_TAG_subprogram
                DW_AT_low_pc\t(0x00000180)
                DW_AT_high_pc\t(0x00000190)
                DW_AT_linkage_name\t("_Z5altrov")
                DW_AT_name\t("altro")
                DW_AT_decl_file\t("/sorgenti/app/comando.cpp")
                DW_AT_decl_line\t(1)

0x000000f0:   NULL
`;

const righeDelCodice = `
include_directories[  1] = "/sorgenti"
include_directories[  2] = "../app"
file_names[  1]:
           name: "shapes/quadrato.h"
      dir_index: 1
       mod_time: 0x00000000
file_names[  2]:
           name: "forme.cpp"
      dir_index: 2
       mod_time: 0x00000000

Address            Line   Column File   ISA Discriminator Flags
------------------ ------ ------ ------ --- ------------- -------------
0x0000000000000100      3      0      1   0             0  is_stmt
0x0000000000000110      9     12      1   0             0  is_stmt
0x0000000000000120      4      9      1   0             0  is_stmt
0x0000000000000140      6      0      1   0             0  is_stmt
0x0000000000000160      2      0      2   0             0  is_stmt
0x0000000000000168      6      5      2   0             0  is_stmt
0x0000000000000170      3      0      2   0             0  is_stmt
0x0000000000000178      4      5      2   0             0  is_stmt
`;

const testi = new Map([
  ["shapes/quadrato.h", "#pragma once\nclass Quadrato final : public Forma {\n" +
    "    explicit Quadrato(long double lato) : lato{lato} {\n        calcolaArea();\n    }\n" +
    "    void calcolaArea() override { area = lato * lato; }\n\nprivate:\n    long double lato = 0;\n};\n"],
  ["shapes/misure.h", "#pragma once\ninline long double leggiMisura() {\n    return 1;\n}\n"],
  ["app/forme.cpp", "// forme\nvoid calcolaQuadrato(Forma* forma) {\n    auto q = leggiForma([] {\n" +
    "        return 1;\n    });\n    forma->stampa();\n}\n"],
]);

test("dalle informazioni di debug: nome, file, righe, genere di ogni funzione mostrata", () => {
  const voci = leggiVoci(informazioni);
  const righe = leggiRighe(righeDelCodice, "/sorgenti/build");
  const funzioni = funzioniDefinite(voci, righe, "/sorgenti", [...testi.keys()], testi);
  assert.deepEqual(Object.fromEntries(funzioni), {
    // fino alla graffa del corpo, non al campo che il costruttore inizializza (riga 9)
    _ZN8QuadratoC2Ee: {nome: "Quadrato::Quadrato", file: "shapes/quadrato.h", prima: 3, ultima: 5,
      genere: "forma"},
    _ZN8Quadrato11calcolaAreaEv: {nome: "Quadrato::calcolaArea", file: "shapes/quadrato.h", prima: 6,
      ultima: 6, genere: "forma", virtuale: true},
    // senza righe nel codice: fino alla graffa che la chiude
    _Z11leggiMisuraNSt3__217basic_string_viewIcNS_11char_traitsIcEEEE: {nome: "leggiMisura",
      file: "shapes/misure.h", prima: 2, ultima: 4, genere: "aiuto"},
    _Z15calcolaQuadratoP5Forma: {nome: "calcolaQuadrato", file: "app/forme.cpp", prima: 2, ultima: 7,
      genere: "programma"},
    "_ZZ15calcolaQuadratoP5FormaENK3$_0clEv": {nome: "lambda in calcolaQuadrato", file: "app/forme.cpp",
      prima: 3, ultima: 5, genere: "programma"},
  }, "app/comando.cpp non è fra i file mostrati");

  const simboli = leggiSimboli("3:_ZN8Quadrato11calcolaAreaEv\n4:_Z15calcolaQuadratoP5Forma\n" +
    "5:_ZNSt3__210unique_ptrI5FormaNS_14default_deleteIS1_EEED2Ev\n");
  assert.deepEqual(Object.keys(tabella(simboli, funzioni)), ["3", "4"],
    "nella tabella solo le funzioni mostrate, per numero");
});
