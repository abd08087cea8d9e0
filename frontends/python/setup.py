"""pip's way in: `pip install --no-build-isolation ./frontends/python` builds the
package with the project's own CMake build (the library, the speller layer,
the module and the default dictionary) and puts the library and the
dictionary inside the package, so that it needs nothing else installed.

It needs cmake, a C++20 compiler, pybind11 (python3-pybind11) and, for the
dictionary, Hunspell's Swedish word list (hunspell-sv-se). Set
STAVKOLL_DEFAULT_DICTIONARY to a dictionary file made by another build to
take that one instead of compiling it, and STAVKOLL_JOBS to the number of
parallel compile jobs (default: the cores, at most 8)."""

import os
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = Path(__file__).resolve().parents[2]


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = Path(self.build_temp).resolve() / "cmake"
        args = [
            f"-DSTAVKOLL_PYTHON={sys.executable}",
            "-DSTAVKOLL_PYTHON_BUNDLE=ON",
            "-DBUILD_TESTING=OFF",
            "-DSTAVKOLL_BUILD_BENCH=OFF",
            "-DSTAVKOLL_WERROR=OFF",
            "-DCMAKE_BUILD_TYPE=" + os.environ.get("STAVKOLL_BUILD_TYPE", "Release"),
        ]
        given = os.environ.get("STAVKOLL_DEFAULT_DICTIONARY")
        if given:
            args.append(f"-DSTAVKOLL_DEFAULT_DICTIONARY={given}")
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build), *args], check=True)
        # STAVKOLL_JOBS, as scripts/test-all.sh sets it, when another build
        # shares the machine.
        jobs = os.environ.get("STAVKOLL_JOBS") or str(min(os.cpu_count() or 2, 8))
        subprocess.run(["cmake", "--build", str(build), "-j", jobs, "--target", "stavkoll_python"],
                       check=True)
        # Without Hunspell's Swedish list there is no dictionary to carry;
        # the package then uses the installed one.
        dictionary = subprocess.run(["cmake", "--build", str(build), "-j", jobs, "--target",
                                     "stavkoll_default_dictionary", "stavkoll_default_compounds"],
                                    check=False)
        if dictionary.returncode != 0:
            print("stavkoll: no default dictionary in the package", file=sys.stderr)
        # The word frequencies rank suggestions; without them (no zlib) the
        # ranking works on its error model alone.
        frequencies = subprocess.run(["cmake", "--build", str(build), "-j", jobs, "--target",
                                      "stavkoll_default_frequencies"], check=False)
        if frequencies.returncode != 0:
            print("stavkoll: no word frequencies in the package", file=sys.stderr)
        # Without Hunspell's English list, English passages are reported.
        english = subprocess.run(["cmake", "--build", str(build), "-j", jobs, "--target",
                                  "stavkoll_english_words"], check=False)
        if english.returncode != 0:
            print("stavkoll: no English word list in the package", file=sys.stderr)
        finland = subprocess.run(["cmake", "--build", str(build), "-j", jobs, "--target",
                                  "stavkoll_finland_swedish"], check=False)
        if finland.returncode != 0:
            print("stavkoll: no Finland-Swedish dictionary in the package", file=sys.stderr)

        target = Path(self.get_ext_fullpath(ext.name))
        package = target.parent
        package.mkdir(parents=True, exist_ok=True)
        built = next((build / "python" / "stavkoll").glob("_stavkoll*.so"))
        shutil.copy2(built, target)
        # The module asks for the library by its soname, libstavkoll.so.N.
        for library in (build / "lib").glob("libstavkoll.so.*"):
            if library.name.count(".") == 2:
                shutil.copy2(library, package / library.name, follow_symlinks=True)
        data = package / "data"
        data.mkdir(exist_ok=True)
        shared = build / "share" / "stavkoll"
        for source in [shared / "sv_SE.dic", shared / "sv_SE.compounds", shared / "sv_SE.freq",
                       shared / "wordfreq-NOTICE.md", shared / "sv_FI.dic",
                       shared / "sv_FI.withdrawn", *sorted(shared.glob("english-*.dic"))]:
            if source.is_file():
                shutil.copy2(source, data / source.name)
        for name in ("LICENSE", "NOTICE"):
            shutil.copy2(ROOT / name, package / name)


setup(
    name="stavkoll",
    version="0.1.0",
    description="Swedish spell checking: the stavkoll library for Python",
    # The code is MIT; the dictionary the package carries derives from
    # Hunspell's sv_SE and keeps its LGPL-3.0 (LICENSE and NOTICE, in the
    # package too).
    license="MIT; the bundled Swedish dictionary data LGPL-3.0 (see NOTICE)",
    classifiers=["License :: OSI Approved :: MIT License"],
    packages=["stavkoll"],
    package_data={"stavkoll": ["py.typed"]},
    ext_modules=[Extension("stavkoll._stavkoll", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    python_requires=">=3.9",
    zip_safe=False,
)
