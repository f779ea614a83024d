#!/usr/bin/perl
# SPDX-License-Identifier: MIT
# The package names of a dependency list, one a line, read with dpkg's own parsers (build profiles
# and architectures weighed, versions and substitution variables left out); where a list offers
# alternatives, they are printed on one line, "a | b":
#   package-deps.pl build [PROFILE,...] [ARCH]   debian/control's Build-Depends for those profiles
#                                                (none: the default ones) and architecture
#   package-deps.pl binary FIELD...              the binary package's fields (Depends, Recommends)
#   package-deps.pl tests                        what debian/tests/control's tests depend on
#   package-deps.pl tools KIND                   the developers' tools for that kind of work
#                                                (scripts/dev-tools.txt)
use strict;
use warnings;
use Dpkg::Control::Info;
use Dpkg::Control::HashCore;
use Dpkg::Deps;

my ($what, @arguments) = @ARGV;
die "usage: package-deps.pl build [PROFILES] [ARCH] | binary FIELD... | tests | tools KIND\n" unless defined $what;

sub names {
  my ($text, %options) = @_;
  $text =~ s/\$\{[^}]*\}//g;             # substitution variables
  $text =~ s/(^|,)\s*\@(?:builddeps\@)?\s*(?=,|$)/$1/g;  # "@": the package itself; "@builddeps@": its Build-Depends
  my $deps = deps_parse($text, reduce_restrictions => 1, %options) or die "cannot parse: $text\n";
  my %seen;
  for my $dep ($deps->get_deps()) {
    my @choices = $dep->isa('Dpkg::Deps::Simple') ? ($dep) : $dep->get_deps();
    my $line = join(' | ', map { $_->{package} } @choices);
    print "$line\n" unless $seen{$line}++;
  }
}

sub control { Dpkg::Control::Info->new('debian/control') }

if ($what eq 'build') {
  my ($profiles, $arch) = @arguments;
  my @profiles = defined $profiles && $profiles ne '' ? split(/,/, $profiles) : ();
  my %options = (build_dep => 1, build_profiles => \@profiles);
  $options{host_arch} = $arch if defined $arch;
  names(control()->get_source()->{'Build-Depends'}, %options);
} elsif ($what eq 'binary') {
  my $package = (control()->get_packages())[0];
  names(join(', ', grep { defined } map { $package->{$_} } @arguments));
} elsif ($what eq 'tests') {
  my @depends;
  open(my $file, '<', 'debian/tests/control') or die "debian/tests/control: $!\n";
  while (1) {
    my $stanza = Dpkg::Control::HashCore->new();
    last unless $stanza->parse($file, 'debian/tests/control');
    push @depends, $stanza->{'Depends'} if defined $stanza->{'Depends'};
  }
  names(join(', ', @depends));
} elsif ($what eq 'tools') {
  my ($kind) = @arguments;
  die "usage: package-deps.pl tools KIND\n" unless defined $kind;
  open(my $file, '<', 'scripts/dev-tools.txt') or die "scripts/dev-tools.txt: $!\n";
  my ($section, @tools) = ('');
  while (my $line = <$file>) {
    $line =~ s/#.*//;
    $line =~ s/^\s+|\s+$//g;
    next if $line eq '';
    if ($line =~ /^\[(.+)\]$/) { $section = $1; next; }
    push @tools, $line if $section eq $kind;
  }
  die "scripts/dev-tools.txt has no tools for '$kind'\n" unless @tools;
  names(join(', ', @tools));
} else {
  die "package-deps.pl: unknown list '$what'\n";
}
