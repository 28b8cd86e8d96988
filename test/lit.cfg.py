import os
import lit.formats

config.name = "Korvel"
config.test_format = lit.formats.ShTest(not lit_config.useValgrind)
config.suffixes = [".mlir"]
config.test_source_root = os.path.dirname(__file__)
config.test_exec_root = os.path.join(config.korvel_obj_root, "test")
config.excludes = ["CMakeLists.txt", "lit.cfg.py", "lit.site.cfg.py.in", "Inputs"]

tools = os.path.join(config.korvel_obj_root, "bin")
config.environment["PATH"] = os.pathsep.join(
    [tools, config.llvm_tools_dir, config.environment.get("PATH", os.environ["PATH"])])
config.substitutions.append(("%korvel_src", config.korvel_src_root))

if config.korvel_pass_statistics:
    config.available_features.add("pass-statistics")
