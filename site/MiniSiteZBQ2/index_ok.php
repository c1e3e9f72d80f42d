<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Menu</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Simulateur de tuning</span></header>
<ol class="progress"><li class="done">Photo</li><li class="done">Détection</li><li class="done">Réglage</li><li class="now">Tuning</li></ol>
<h1>Que voulez-vous essayer ?</h1>
<p>Vos roues sont prêtes. Choisissez une modification ; vous pouvez les combiner.</p>
<nav class="menu"><a href="simujante.php"><b>Jantes</b><span>neuf modèles, puis freins et grandes tailles</span></a><a href="simustick.php"><b>Autocollants</b><span>huit motifs, huit couleurs</span></a><a href="simutrappe.php"><b>Trappe à carburant</b><span>cinq bouchons de course</span></a><a href="simuantenne.php"><b>Antenne</b><span>aileron de requin, fouet…</span></a></nav>
<h2>Et aussi :</h2>
<ul class="where"><li><b>en bas à gauche</b> : rabaisser la voiture de 30 à 60 mm ;</li><li><b>en bas à droite</b> (après le choix d’une jante) : disques, étriers, jantes plus grandes ;</li><li><b>en haut</b> : enregistrer, et dès la première modification avant / après et sépia.</li></ul>
<h2>Les cercles ne sont pas justes ?</h2>
<div class="actions"><a class="button wide" href="app:detect">Détecter à nouveau</a><a class="button wide" href="app:dialog_taille">Changer la taille des jantes</a></div>
</body>
</html>
