// RUN: korvel-opt %s --allow-unregistered-dialect --korvel-symbol-dce-where-present --verify-diagnostics

// An unregistered op with a region may be a symbol table: symbol-dce runs
// and reports that it cannot see into it, as it does on its own.
// expected-error @+1 {{operation contains potentially unknown symbol table}}
"foo.container"() ({
  func.func private @f() {
    return
  }
}) : () -> ()
hw.module @top(%a: i8) -> (i8) {
  hw.output %a : i8
}
